#pragma once
// How RecognizerData maps to its MS-NRBF record (and to JSON): class
// "RecognizerData" with the one string member "Content". Readers ignore the
// library name; it only has to be a well-formed one.
#include <string_view>
#include <tuple>

#include "engine/serial/mapping.h"
#include "recognition/gesture/RecognizerData.h"

template <>
struct engine::nrbf::RecordSchema<Lumetta::RecognizerData> {
  static constexpr std::string_view className = "RecognizerData";
  static constexpr std::string_view library =
      "Lumetta.Recognition, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
  static constexpr auto fields = std::tuple{Field{"Content", &Lumetta::RecognizerData::Content}};
};
