#pragma once
// The kept pad: its text saved as UTF-8 (CR LF line ends, no BOM) in
// pad.txt, and read back at the next start. A save writes pad.tmp, then
// puts it in the place of pad.txt in one step, the version before kept as
// pad.bak: pad.txt is always either the old or the new text, whole.
//
// Nothing here loses the user's text: a file that cannot be loaded is moved
// aside (pad-YYYYMMDD-HHMMSS.txt) and never written over; a failed save
// leaves pad.txt as it was and is tried again at the next save. Each kind
// of trouble shows the error box once per run.
#include <cstddef>
#include <string>

#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/PadFolder.h"

namespace numbrook {

constexpr const char* kPadFile = "pad.txt";
constexpr const char* kPadBackup = "pad.bak";
constexpr const char* kPadTemp = "pad.tmp";
constexpr std::size_t kPadSizeLimit = std::size_t{16} << 20;

// The text of a kept file as the pad takes it: UTF-8, or else read as code
// page 936 (an ANSI editor's); a UTF-8 BOM dropped, lone CR or LF made CR
// LF. False for text no edit control can hold (zero bytes, as in UTF-16).
bool PadTextFromFile(const std::string& bytes, std::string& utf8);

class PadKeeper {
 public:
  PadKeeper(PadFolder& folder, const Clock& clock, Dialogs& dialogs)
      : folder_(folder), clock_(clock), dialogs_(dialogs) {}

  bool Enabled() const { return enabled_; }
  // Off deletes pad.txt and pad.bak (unless `removeFiles` is false, as for
  // the choice read at start); nothing is saved until it is on again.
  void SetEnabled(bool on, bool removeFiles = true);

  // The kept text (UTF-8, CR LF), empty when there is none or keeping is off.
  std::string Load();
  // Saves `utf8` unless it is the text last loaded or saved. True when
  // pad.txt holds it afterwards.
  bool Save(const std::string& utf8);

 private:
  // Moves pad.txt aside; the name it got, or empty.
  std::string MoveAside();
  void ReportSaveFailure();

  PadFolder& folder_;
  const Clock& clock_;
  Dialogs& dialogs_;
  bool enabled_ = true;
  bool kept_ = false;  // lastKept_ is what pad.txt holds
  std::string lastKept_;
  bool blocked_ = false;  // pad.txt could not be read nor moved: never written over
  bool saveFailureShown_ = false;
};

}  // namespace numbrook
