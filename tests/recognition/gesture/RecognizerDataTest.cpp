/*
 * Pins the template file format byte by byte and the text of the templates inside it. TemplateFile
 * builds the expected bytes by hand, apart from the serializer, so reading and writing are each
 * checked against an independent layout and not only against each other. The Append helpers add to
 * the end of one buffer, so the order of their calls is the order of the records.
 */
#include "recognition/gesture/RecognizerData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Lumetta;
using Bytes = std::vector<uint8_t>;

void Append(Bytes& bytes, std::initializer_list<int> values) {
  for (int v : values) bytes.push_back(static_cast<uint8_t>(v));
}
// Lowest byte first: 1 becomes 01 00 00 00, and -1 becomes four ff bytes. The cast to unsigned
// makes the shift work on the plain bit pattern.
void AppendInt32(Bytes& bytes, int32_t value) {
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
}
// Length-prefixed string (lengths below 128 take one byte).
void AppendString(Bytes& bytes, const std::string& text) {
  bytes.push_back(static_cast<uint8_t>(text.size()));
  bytes.insert(bytes.end(), text.begin(), text.end());
}

// A template file as the authoring tool writes it, record by record:
// header, library, class with members and types, Content, message end.
Bytes TemplateFile(const std::string& className, const std::string* content,
                   const std::string& library = "Authoring, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null") {
  Bytes bytes;
  Append(bytes, {0});  // serialization header: root id 1, header id -1, version 1.0
  AppendInt32(bytes, 1);
  AppendInt32(bytes, -1);
  AppendInt32(bytes, 1);
  AppendInt32(bytes, 0);
  Append(bytes, {12});  // library 2
  AppendInt32(bytes, 2);
  AppendString(bytes, library);
  Append(bytes, {5});  // class with members and types, object 1
  AppendInt32(bytes, 1);
  AppendString(bytes, className);
  AppendInt32(bytes, 1);
  AppendString(bytes, "Content");
  Append(bytes, {1});  // member type: string
  // Refers back to the library record above, which has the same id 2.
  AppendInt32(bytes, 2);
  if (content != nullptr) {
    Append(bytes, {6});  // string object 3
    AppendInt32(bytes, 3);
    AppendString(bytes, *content);
  } else {
    Append(bytes, {10});  // null
  }
  Append(bytes, {11});  // message end
  return bytes;
}

// Numbers are written in a short form that keeps their digits: 1234567 stays whole and is not
// rounded to six digits.
TEST(RecognizerData, AddWritesOneLinePerTemplate) {
  RecognizerData data;
  data.Add("O", std::vector<glm::vec2>{{1.5f, -2}, {0.25f, 3}});
  data.Add("7", std::vector<glm::vec2>{{1e-6f, 1234567}});
  EXPECT_EQ(data.Content, "O|1.5,-2;0.25,3\n7|1e-06,1234567\n");
}

TEST(RecognizerData, ReadsTheAuthoringToolsLayout) {
  const std::string content = "O|1,2;3,4\n";
  EXPECT_EQ(DeserializeRecognizerData(TemplateFile("RecognizerData", &content)).Content, content);
  // A null string object reads as empty Content, not as an error.
  EXPECT_EQ(DeserializeRecognizerData(TemplateFile("RecognizerData", nullptr)).Content, "");
  Bytes trailing = TemplateFile("RecognizerData", &content);
  // Bytes after the message end record must be ignored.
  Append(trailing, {0xde, 0xad, 0xbe, 0xef});
  EXPECT_EQ(DeserializeRecognizerData(trailing).Content, content);
}

TEST(RecognizerData, WritesTheSameLayout) {
  RecognizerData data;
  data.Add("CHECK", std::vector<glm::vec2>{{0, 5}, {3, 0}, {10, 10}});
  const Bytes bytes = SerializeRecognizerData(data);
  EXPECT_EQ(bytes, TemplateFile("RecognizerData", &data.Content,
                                "Lumetta.Recognition, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null"));
  EXPECT_EQ(DeserializeRecognizerData(bytes).Content, data.Content);
}

// The truncated case drops 8 bytes: the message end (1), the text "O|1,2\n" (6) and its length
// byte (1). The data then stops right after the string's object id.
TEST(RecognizerData, RejectsOtherBytes) {
  const std::string content = "O|1,2\n";
  const Bytes good = TemplateFile("RecognizerData", &content);
  const struct {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {"empty", {}},
      {"truncated", Bytes(good.begin(), good.end() - 8)},
      {"another class", TemplateFile("GameConfig", &content)},
      {"not a stream", Bytes{'O', '|', '1', ',', '2'}},
  };
  for (const auto& c : cases) EXPECT_THROW(DeserializeRecognizerData(c.bytes), RecognizerDataError) << c.what;
}

}  // namespace
