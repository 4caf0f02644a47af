// Skin-change notifications. The skin data announces every change to all
// forms of the program, synchronously: each send returns only when the
// receiver has handled it. On Windows they are window messages (wParam = the
// sending TskSkinData, lParam = 1000); natively a notifier records them.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace numbrook {

class TskSkinData;

constexpr uint32_t skFirstUserMessage = 1024;
constexpr uint32_t SkinDataBeforeChange = skFirstUserMessage + 201;   // 1225
constexpr uint32_t SkinDataChange = skFirstUserMessage + 202;         // 1226
constexpr uint32_t SkinDataAfterChange = skFirstUserMessage + 203;    // 1227
constexpr uint32_t ResourceStrDataChange = skFirstUserMessage + 250;  // 1274
constexpr uint32_t SkinnableFormChange = skFirstUserMessage + 270;    // 1294
constexpr int32_t skSkinDataMessageParam = 1000;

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
