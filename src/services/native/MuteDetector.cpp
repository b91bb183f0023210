/*
 * Stores a changed ringer mode before announcing it, so handlers that read GetSoundMode see the
 * new one.
 */
#include "services/native/MuteDetector.h"

namespace Lumetta::SDK {

void MuteDetector::SetSoundMode(const std::string& mode) {
  if (mode == mode_) return;
  mode_ = mode;
  if (listening_) ModeChanged.Invoke(mode_);
}

}  // namespace Lumetta::SDK
