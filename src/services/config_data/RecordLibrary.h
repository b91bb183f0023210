#pragma once
// The library (.NET assembly) name written into the MS-NRBF files of the
// maker's SDK records ("save.bin", "Config/data.bin", "tracking.bin"). A .NET
// reader of these files resolves the record classes through this name.
#include <string_view>

namespace Lumetta::SDK {

inline constexpr std::string_view RECORD_LIBRARY = "Lumetta.SDK, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

}  // namespace Lumetta::SDK
