#pragma once
// The calculator window on the in-memory host: the pad tool, the fuzzer and
// the native equals-key tests run key strokes through this. Every handler
// call is guarded the way the application guards its message loop: an error
// that escapes a handler goes to the error report and the run goes on.
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "calc/CalcForm.h"
#include "engine/NumberText.h"
#include "headless/KeyStroke.h"
#include "headless/MemoryHost.h"
#include "headless/MemoryPad.h"
#include "headless/MemorySettingsStore.h"

namespace numbrook {

class PadSession : private KeyEvents {
 public:
  using Report = std::function<void(const std::string& kind, const std::string& message)>;

  explicit PadSession(std::unique_ptr<Clock> clock = std::make_unique<FixedClock>())
      : clock_(std::move(clock)),
        dialogs_(this),
        form_(CalcHost{window, pad, timer, settings, dialogs_, *clock_, taskbar, locale, version}) {
    window.caption = TCalcForm::kDesignCaption;
  }

  // "error" for what would reach the application's error box (an escaping
  // exception, or the box itself), "warning" for the start-up warning box.
  // Without a callback they are collected in `reports`.
  void SetReport(Report report) { report_ = std::move(report); }

  void Start() {
    SetDecimalSeparator(locale.DecimalSeparator());
    Guard([&] { form_.FormCreate(); });
    Guard([&] { form_.FormShow(); });
  }

  // Delivers strokes until the window asks to close; returns false then.
  bool Run(const std::vector<KeyStroke>& strokes) {
    for (const KeyStroke& stroke : strokes) {
      if (!Stroke(stroke)) return false;
    }
    return true;
  }

  bool Stroke(const KeyStroke& stroke) {
    if (window.closeRequested) return false;
    DeliverStroke(pad, *this, stroke);
    return !window.closeRequested;
  }

  // Ctrl+V with `gbk` on the clipboard: the key events of Ctrl and V around
  // one insertion at the caret (no key events per character).
  bool Paste(const std::string& gbk) {
    if (window.closeRequested) return false;
    constexpr int kControl = 0x11, kV = 0x56;
    constexpr char32_t kCtrlV = 0x16;  // the character Ctrl+V makes
    KeyDown(kControl);
    KeyDown(kV);
    KeyPress(kCtrlV);
    pad.InsertAtCaret(gbk);
    KeyUp(kV);
    KeyUp(kControl);
    return !window.closeRequested;
  }

  void Finish() {
    Guard([&] { form_.FormClose(); });
  }

  // The pad's text with CR LF as "\n" (still GBK).
  std::string PadLines() const {
    const std::string text = pad.Text();
    std::string out;
    out.reserve(text.size());
    for (std::size_t from = 0; from < text.size();) {
      std::size_t crlf = text.find("\r\n", from);
      if (crlf == std::string::npos) crlf = text.size();
      out.append(text, from, crlf - from);
      from = crlf + 1;  // the LF stays
    }
    return out;
  }

  TCalcForm& Form() { return form_; }

  MemoryWindow window;
  MemoryPad pad;
  MemoryTimer timer;
  MemorySettingsStore settings;
  MemoryTaskbar taskbar;
  FixedLocale locale;
  FixedVersionInfo version;
  std::vector<std::pair<std::string, std::string>> reports;

  // Guards one handler call.
  template <class Handler>
  void Guard(Handler handler) {
    try {
      handler();
    } catch (const std::exception& e) {
      Send("error", e.what());
    } catch (...) {
      Send("error", "unknown exception");
    }
  }

 private:
  // Cancels every chooser (so SetFont and BackColor leave the pad as it is)
  // and reports the message boxes.
  class ReportingDialogs : public MemoryDialogs {
   public:
    explicit ReportingDialogs(PadSession* session) : session_(session) {}
    void WarningBox(const std::string& caption, const std::string& text) override {
      MemoryDialogs::WarningBox(caption, text);
      session_->Send("warning", caption + ": " + text);
    }
    void ErrorBox(const std::string& text) override {
      MemoryDialogs::ErrorBox(text);
      session_->Send("error", text);
    }

   private:
    PadSession* session_;
  };

  void KeyDown(int key) override {
    Guard([&] { form_.Memo1KeyDown(key); });
  }
  void KeyPress(char32_t character) override {
    Guard([&] { form_.Memo1KeyPress(character); });
  }
  void KeyUp(int key) override {
    Guard([&] { form_.Memo1KeyUp(key); });
  }

  void Send(const std::string& kind, const std::string& message) {
    if (report_) {
      report_(kind, message);
    } else {
      reports.emplace_back(kind, message);
    }
  }

  std::unique_ptr<Clock> clock_;
  ReportingDialogs dialogs_;
  Report report_;
  TCalcForm form_;
};

}  // namespace numbrook
