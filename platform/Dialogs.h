#pragma once
// The modal dialogs the calculator uses. Texts are GBK.
#include <string>

#include "platform/Pad.h"

namespace numbrook {

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Runs the font chooser on `font`; on cancel `font` keeps what it held.
  virtual void PickFont(PadFont& font) = 0;
  // Runs the colour chooser on `color`; on cancel `color` is unchanged.
  virtual void PickColor(Color& color) = 0;
  // Exclamation icon, OK button, topmost.
  virtual void WarningBox(const std::string& caption, const std::string& text) = 0;
  // The application's standard error box: stop icon, the message, the application title.
  virtual void ErrorBox(const std::string& text) = 0;
};

}  // namespace numbrook
