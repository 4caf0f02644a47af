// Skin-change notifications. The skin data announces every change to all
// forms of the program, synchronously: each send returns only when the
// receiver has handled it. On Windows they are window messages (their
// numbers and parameters are in platform/WindowMessages.h); natively a
// notifier records them.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/WindowMessages.h"

namespace numbrook {

class TskSkinData;

// Delivers one notification to the owner form first, then to every other form.
class TskSkinDataNotifier {
 public:
  virtual ~TskSkinDataNotifier() = default;
  virtual void SendSkinDataMessage(TskSkinData& sender, uint32_t message) = 0;
};

// Keeps every notification in order; OnMessage, when set, runs inside the
// send, as a receiver's handler would.
class TskSkinDataRecorder : public TskSkinDataNotifier {
 public:
  struct Message {
    const TskSkinData* Sender;
    uint32_t Number;
  };
  void SendSkinDataMessage(TskSkinData& sender, uint32_t message) override {
    Messages.push_back({&sender, message});
    if (OnMessage) OnMessage(sender, message);
  }
  std::vector<uint32_t> Numbers() const {
    std::vector<uint32_t> out;
    for (const Message& m : Messages) out.push_back(m.Number);
    return out;
  }

  std::vector<Message> Messages;
  std::function<void(TskSkinData&, uint32_t)> OnMessage;
};

}  // namespace numbrook
