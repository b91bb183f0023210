// Damaged, truncated and hostile streams give nrbf::Error naming the offset
// and the record, never a crash, a hang or an unbounded allocation.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "engine/serial/error.h"
#include "engine/serial/reader.h"
#include "read_write_property.h"
#include "services/config_data/GameConfig.h"
#include "services/tracking/TrackingEvent.h"
#include "test_support.h"

namespace {

using serialtest::Bytes;
using serialtest::StreamBuilder;

// Loaded by name through LoadFixture. A file added here joins both the truncation test and the
// pool of streams for random damage.
const char* const kFixtures[] = {"gameconfig.bin", "gameconfig_nulls.bin", "tracking.bin", "tracking_empty.bin",
                                 "shapes.bin"};

// Streams of our own writer join the .NET ones wherever every stream is tried.
std::vector<Bytes> AllStreams() {
  std::vector<Bytes> streams;
  for (const char* name : kFixtures) streams.push_back(serialtest::LoadFixture(name));
  Lumetta::SDK::GameConfig config;
  config.levelsData = {"RopeSlide_1", "LegSpin_1"};
  // The nested record is optional; filling it puts a class inside a class into the stream.
  config.adsFrequencyDef.emplace();
  streams.push_back(Lumetta::SDK::EncodeGameConfig(config));
  std::vector<Lumetta::SDK::TrackingEvent> events(3);
  // One event has a value and two have none, so the stream holds the optional member both as text
  // and as null.
  events[1].value = "v";
  streams.push_back(Lumetta::SDK::EncodeTrackingEvents(events));
  return streams;
}

// Cuts every stream at every length from 0 to size - 1 and expects an error each time. An
// exception of another type is not caught here and fails the test.
TEST(DamagedStream, TruncationAtEveryOffsetIsAnError) {
  for (const Bytes& stream : AllStreams()) {
    // The last byte is MessageEnd: every shorter prefix lacks part of the stream.
    for (size_t length = 0; length < stream.size(); ++length) {
      try {
        engine::nrbf::Read(std::span(stream).first(length));
        ADD_FAILURE() << "a prefix of " << length << " of " << stream.size() << " bytes was read";
      } catch (const engine::nrbf::Error& error) {
        // The offset names the start of a record, or the end of the data, so it can never lie
        // beyond the bytes that were given.
        EXPECT_LE(error.offset(), length);
        EXPECT_TRUE(std::string_view(error.what()).starts_with("offset ")) << error.what();
      }
    }
  }
}

// A broken stream together with the place the error must point to. That place is where the faulty
// record starts, which can lie before the byte that is wrong.
struct Damaged {
  Bytes bytes;
  size_t offset;  // of the record the error must name
};

// One row of the fault table. The stream is built by a function, so the builder runs inside the
// test and not while globals are initialized.
struct DamagedCase {
  const char* name;
  std::function<Damaged()> make;
  // A std::string and not a char pointer, because one row joins its text from kListOfStrings.
  std::string message;  // the error's text after "offset N, "
};

// A class whose one member, of type Object, is stored inline and is the next
// class, `depth` deep: nesting that recurses while parsing.
Bytes InlineNesting(int depth) {
  StreamBuilder stream;
  stream.Header();
  // Ids run from 1 to depth. Each class record takes the place of its parent's member value, so no
  // reference records are needed.
  for (int i = 1; i <= depth; ++i) stream.ObjectClass(i, "Nest", {"inner"});
  stream.U8(10);  // the innermost member is null
  return stream.End().bytes();
}

// `count` classes, each referring to the next: nesting that recurses while
// references are followed.
Bytes ReferenceChain(int count) {
  StreamBuilder stream;
  stream.Header();
  for (int i = 1; i <= count; ++i) {
    stream.ObjectClass(i, "Link", {"next"});
    // Every object is a top-level record, so parsing stays flat. The last link is null, which
    // keeps the chain from being a cycle or ending in an undefined id.
    if (i < count) stream.Reference(i + 1);
    else stream.U8(10);
  }
  return stream.End().bytes();
}

// Must stay above kCases: globals in one file are initialized in order, and a row there copies
// this text into its message.
const std::string kListOfStrings =
    "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";

const DamagedCase kCases[] = {
    {"empty stream",
     [] {
       return Damaged{{}, 0};
     },
     "SerializedStreamHeader: needs 1 bytes at byte 0 but the stream ends at 0"},
    {"another format",
     [] {
       // The first byte is read as a record type, and 'P' is 80.
       return Damaged{{'P', 'K', 3, 4}, 0};
     },
     "SerializedStreamHeader: not an MS-NRBF stream: it starts with record type 80"},
    {"version 2.0",
     [] {
       // Writes the header by hand to choose its version: record type 0, root id 1, header id -1,
       // major 2, minor 0.
       return Damaged{StreamBuilder().U8(0).I32(1).I32(-1).I32(2).I32(0).End().bytes(), 0};
     },
     "SerializedStreamHeader: unsupported format version 2.0"},
    {"unknown record type",
     [] {
       // The header is one type byte and four 32-bit numbers, 17 bytes, so the first record after
       // it starts at 17. Most rows below rely on that.
       return Damaged{StreamBuilder().Header().U8(99).bytes(), 17};
     },
     "record type 99: this record is not allowed in a serialized object graph"},
    {"method call",
     [] {
       return Damaged{StreamBuilder().Header().U8(21).bytes(), 17};
     },
     "MethodCall: this record is not allowed in a serialized object graph"},
    {"members without types",
     [] {
       return Damaged{StreamBuilder().Header().U8(3).bytes(), 17};
     },
     "ClassWithMembers: records without member types are not supported"},
    {"string longer than the stream",
     [] {
       // The length is stored seven bits to a byte, low bits first: four times 0x7F and then 7
       // give 2147483647. The type byte, the id and the five length bytes fill 17 to 26, so the
       // text would start at 27, and End leaves 28 bytes in total.
       return Damaged{StreamBuilder().Header().U8(6).I32(1).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x07).End().bytes(),
                      17};
     },
     "BinaryObjectString: needs 2147483647 bytes at byte 27 but the stream ends at 28"},
    {"string length prefix of six bytes",
     [] {
       // The fifth byte still has its high bit set, which announces a sixth.
       return Damaged{StreamBuilder().Header().U8(6).I32(1).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(1).bytes(),
                      17};
     },
     "BinaryObjectString: string length prefix longer than 5 bytes"},
    {"array longer than the stream",
     [] {
       // Each element needs at least one byte, so the count can be refused before memory is
       // reserved. The one byte left is the MessageEnd.
       return Damaged{StreamBuilder().Header().U8(15).I32(1).I32(INT32_MAX).U8(8).End().bytes(), 17};
     },
     "ArraySinglePrimitive: element count 2147483647 exceeds the 1 bytes left"},
    {"negative array length",
     [] {
       return Damaged{StreamBuilder().Header().U8(17).I32(1).I32(-1).End().bytes(), 17};
     },
     "ArraySingleString: negative element count -1"},
    {"two billion nulls in one record",
     [] {
       // Nulls cost no bytes of their own, so comparing the count with the bytes left cannot bound
       // this array. The limit on elements in the whole stream does.
       return Damaged{StreamBuilder().Header().U8(16).I32(1).I32(INT32_MAX).U8(14).I32(INT32_MAX).End().bytes(), 17};
     },
     "ArraySingleObject: more than 1048576 members and elements in the stream"},
    {"null run past the array's end",
     [] {
       // The run's count is one byte here, and the error names the array at 17, not the run
       // itself.
       return Damaged{StreamBuilder().Header().U8(16).I32(1).I32(2).U8(13).U8(3).End().bytes(), 17};
     },
     "ArraySingleObject: a run of 3 nulls overruns the array's 2 elements"},
    {"empty null run",
     [] {
       // Here the run is named: the array record takes 9 bytes (type, id, count), so the run
       // starts at 17 + 9 = 26. A run of 0 would fill no slot and make no progress.
       return Damaged{StreamBuilder().Header().U8(16).I32(1).I32(2).U8(14).I32(0).End().bytes(), 26};
     },
     "ObjectNullMultiple: a run of 0 nulls"},
    {"member count larger than the stream",
     [] {
       return Damaged{StreamBuilder().Header().U8(4).I32(1).Text("A").I32(INT32_MAX).End().bytes(), 17};
     },
     "SystemClassWithMembersAndTypes \"A\": member count 2147483647 exceeds the 1 bytes left"},
    {"invalid member type",
     [] {
       return Damaged{StreamBuilder().Header().U8(4).I32(1).Text("A").I32(1).Text("m").U8(8).End().bytes(), 17};
     },
     "SystemClassWithMembersAndTypes \"A\": invalid member type 8"},
    {"invalid primitive type",
     [] {
       return Damaged{StreamBuilder().Header().U8(15).I32(1).I32(1).U8(18).U8(0).End().bytes(), 17};
     },
     "ArraySinglePrimitive: invalid primitive type 18"},
    {"invalid UTF-8 in a Char",
     [] {
       return Damaged{StreamBuilder().Header().U8(15).I32(1).I32(1).U8(3).U8(0xFF).End().bytes(), 17};
     },
     "ArraySinglePrimitive: Char with the invalid UTF-8 lead byte 255"},
    {"reference to an undefined object",
     [] {
       StreamBuilder stream;
       stream.Header().ObjectClass(1, "A", {"m"});
       // Taken in a statement of its own: the braces below are evaluated left to right, so a
       // size() there would already count the reference and the end record.
       size_t at = stream.size();
       return Damaged{stream.Reference(7).End().bytes(), at};
     },
     "SystemClassWithMembersAndTypes \"A\", member \"m\": object id 7 is not defined in the stream"},
    {"object referring to itself",
     [] {
       StreamBuilder stream;
       stream.Header().ObjectClass(1, "A", {"self"});
       size_t at = stream.size();
       return Damaged{stream.Reference(1).End().bytes(), at};
     },
     "SystemClassWithMembersAndTypes \"A\", member \"self\": object id 1 refers back to itself (a reference cycle)"},
    {"two objects referring to each other",
     [] {
       StreamBuilder stream;
       // The first reference points forward and is legal. The cycle closes at the second, so that
       // is the one named.
       stream.Header().ObjectClass(1, "A", {"b"}).Reference(2).ObjectClass(2, "B", {"a"});
       size_t at = stream.size();
       return Damaged{stream.Reference(1).End().bytes(), at};
     },
     "SystemClassWithMembersAndTypes \"B\", member \"a\": object id 1 refers back to itself (a reference cycle)"},
    {"one id for two objects",
     [] {
       // The first string takes 7 bytes (type, id, length, one letter), so the second starts at
       // 24.
       return Damaged{StreamBuilder().Header().ObjectString(1, "a").ObjectString(1, "b").End().bytes(), 24};
     },
     "BinaryObjectString: object id 1 is defined twice"},
    {"reference to object id 0",
     [] {
       StreamBuilder stream;
       stream.Header().ObjectClass(1, "A", {"m"});
       size_t at = stream.size();
       return Damaged{stream.Reference(0).End().bytes(), at};
     },
     "MemberReference: a reference to object id 0"},
    {"object id 0",
     [] {
       return Damaged{StreamBuilder().Header(0).ObjectString(0, "a").End().bytes(), 17};
     },
     "BinaryObjectString: object id 0"},
    {"class metadata never defined",
     [] {
       return Damaged{StreamBuilder().Header().U8(1).I32(1).I32(5).End().bytes(), 17};
     },
     "ClassWithId: metadata id 5 names no earlier class record"},
    {"library never defined",
     [] {
       return Damaged{StreamBuilder().Header().U8(5).I32(1).Text("A").I32(0).I32(9).End().bytes(), 17};
     },
     "ClassWithMembersAndTypes \"A\": library id 9 is not defined before its use"},
    {"library defined twice",
     [] {
       return Damaged{StreamBuilder().Header().Library(2, "L").Library(2, "L").End().bytes(), 24};
     },
     "BinaryLibrary: library id 2 is defined twice"},
    {"root never defined",
     [] {
       // The root id is part of the header, so the fault is reported at offset 0, although it can
       // be known only after the whole stream is read.
       return Damaged{StreamBuilder().Header(5).ObjectString(1, "a").End().bytes(), 0};
     },
     "SerializedStreamHeader: the root object id 5 is not defined in the stream"},
    {"no MessageEnd",
     [] {
       return Damaged{StreamBuilder().Header().ObjectString(1, "a").bytes(), 24};
     },
     "record at the top level: needs 1 bytes at byte 24 but the stream ends at 24"},
    {"MessageEnd inside an object",
     [] {
       // The class record takes 14 bytes: type 1, id 4, "A" 2, member count 4, "m" 2, member type
       // 1. Its value is due at 17 + 14 = 31.
       return Damaged{StreamBuilder().Header().ObjectClass(1, "A", {"m"}).End().bytes(), 31};
     },
     "MessageEnd: the stream ends inside an object"},
    {"run of nulls as a member",
     [] {
       return Damaged{StreamBuilder().Header().ObjectClass(1, "A", {"m"}).U8(13).U8(2).End().bytes(), 31};
     },
     "ObjectNullMultiple256: a run of nulls outside an array"},
    {"reference at the top level",
     [] {
       return Damaged{StreamBuilder().Header().Reference(1).End().bytes(), 17};
     },
     "MemberReference: this record cannot stand at the top level"},
    {"string member holding an object",
     [] {
       StreamBuilder stream;
       stream.Header().U8(4).I32(1).Text("A").I32(1).Text("s").U8(1);  // one member of type String
       size_t at = stream.size();
       return Damaged{stream.ObjectClass(2, "B", {}).End().bytes(), at};
     },
     "SystemClassWithMembersAndTypes \"A\", member \"s\": the value does not match the declared type"},
    {"list longer than its items",
     [] {
       StreamBuilder stream;
       // The two members are _items, a string array, and _size, an Int32. The array comes after
       // the list and holds one string, so the size of 5 can be checked only once the reference is
       // resolved.
       stream.Header().U8(4).I32(1).Text(kListOfStrings).I32(2).Text("_items").Text("_size").U8(6).U8(0).U8(8);
       stream.Reference(2).I32(5);
       return Damaged{stream.U8(17).I32(2).I32(1).ObjectString(3, "a").End().bytes(), 17};
     },
     "SystemClassWithMembersAndTypes \"" + kListOfStrings + "\": List _size 5 does not fit its 1 stored items"},
    {"two-dimensional array",
     [] {
       return Damaged{StreamBuilder().Header().U8(7).I32(1).U8(2).I32(2).I32(1).I32(1).U8(1).End().bytes(), 17};
     },
     "BinaryArray: only one-dimensional arrays without lower bounds are supported (array type 2, rank 2)"},
    {"records nested 100 deep",
     [] {
       // Each "Nest" record takes 21 bytes: 1 type, 4 id, 5 name, 4 count, 6 member name, 1 member
       // type. Sixty-four levels are allowed, so the fault is the 65th record, which starts at 17
       // + 64 * 21 = 1361.
       return Damaged{InlineNesting(100), 17 + 64 * 21};
     },
     "SystemClassWithMembersAndTypes: records nested deeper than 64"},
    {"references nested 100 deep",
     [] {
       // Each link takes 25 bytes, 20 for the class and 5 for its reference. The 64th link's
       // reference leads to the 65th object, and it starts at 17 + 63 * 25 + 20 = 1612.
       return Damaged{ReferenceChain(100), 17 + 63 * 25 + 20};
     },
     "SystemClassWithMembersAndTypes \"Link\", member \"next\": objects nested deeper than 64"},
};

TEST(DamagedStream, EachFaultIsNamed) {
  for (const DamagedCase& c : kCases) {
    Damaged damaged = c.make();
    try {
      engine::nrbf::Read(damaged.bytes);
      ADD_FAILURE() << c.name << ": was read";
    } catch (const engine::nrbf::Error& error) {
      // Compared as a prefix, so the reader may add detail after the message, but the offset, the
      // record and the fault must match exactly.
      std::string expected = "offset " + std::to_string(damaged.offset) + ", " + c.message;
      EXPECT_TRUE(std::string_view(error.what()).starts_with(expected))
          << c.name << "\n  got:  " << error.what() << "\n  want: " << expected;
      EXPECT_EQ(error.offset(), damaged.offset) << c.name;
    }
  }
}

// The same stream passes with the default limits. Each throw tightens one limit and leaves the
// other looser, so the two are exercised separately.
TEST(DamagedStream, LimitsCanBeTightened) {
  Bytes tracking = serialtest::LoadFixture("tracking.bin");
  EXPECT_NO_THROW(engine::nrbf::Read(tracking));
  EXPECT_THROW(engine::nrbf::Read(tracking, {.maxElements = 10, .maxDepth = 64}), engine::nrbf::Error);
  EXPECT_THROW(engine::nrbf::Read(tracking, {.maxElements = 1000, .maxDepth = 2}), engine::nrbf::Error);
}

// Many lists on one array of a million nulls, each using all but its last
// slot, would copy that array each time.
TEST(DamagedStream, ListsSharingOneHugeArrayAreBounded) {
  // The stream itself stays under the element limit: 2000 references, 1000000 nulls and 2 members
  // for each of 2000 lists make 1006000, below 1048576. One list of 999999 items also fits, so it
  // is the sum over the lists that has to be bounded.
  StreamBuilder stream;
  stream.Header().U8(16).I32(1).I32(2000);  // the root: an object array of 2000 lists
  // The lists have ids 10 to 2009 and are defined further down, so these all point forward.
  for (int i = 0; i < 2000; ++i) stream.Reference(10 + i);
  stream.U8(16).I32(2).I32(1000000).U8(14).I32(1000000);  // one array of a million nulls
  stream.U8(4)
      .I32(10)
      .Text(kListOfStrings)
      .I32(2)
      .Text("_items")
      .Text("_size")
      .U8(5)
      .U8(0)
      .U8(8)
      .Reference(2)
      .I32(999999);
  // Record type 1 reuses the class layout of object 10, so the member values follow directly
  // without names or types.
  for (int i = 1; i < 2000; ++i) stream.U8(1).I32(10 + i).I32(10).Reference(2).I32(999999);
  try {
    engine::nrbf::Read(stream.End().bytes());
    ADD_FAILURE() << "two billion list items were made";
  } catch (const engine::nrbf::Error& error) {
    EXPECT_NE(std::string_view(error.what()).find("lists hold more than 1048576 items"), std::string_view::npos)
        << error.what();
  }
}

// Random damage to real streams: flipped bytes, bytes set to record codes and
// large numbers, cut and spliced ranges. Deterministic, so a failure repeats.
TEST(DamagedStream, RandomMutationsKeepTheReadWriteProperty) {
  // Numbers are drawn with % and not with the standard distributions, whose results differ between
  // libraries; the generator's own sequence is fixed by the standard.
  std::mt19937 random(20240610);
  std::vector<Bytes> streams = AllStreams();
  const uint8_t interesting[] = {0x00, 0x01, 0x07, 0x09, 0x0A, 0x0B, 0x0D, 0x0E, 0x11, 0x7F, 0x80, 0xFF};
  for (int round = 0; round < 20000; ++round) {
    // A copy, so damage does not build up in the pool from round to round.
    Bytes bytes = streams[random() % streams.size()];
    int edits = 1 + random() % 4;
    // An earlier edit may have erased the last byte, and a remainder by size 0 is undefined.
    for (int e = 0; e < edits && !bytes.empty(); ++e) {
      size_t at = random() % bytes.size();
      switch (random() % 4) {
        case 0: bytes[at] ^= static_cast<uint8_t>(1u << (random() % 8)); break;
        case 1: bytes[at] = interesting[random() % std::size(interesting)]; break;
        // Erases 1 to 8 bytes, cut off at the end: at position 98 of 100 it removes at most 2.
        case 2: bytes.erase(bytes.begin() + at, bytes.begin() + std::min(bytes.size(), at + 1 + random() % 8)); break;
        case 3: {
          size_t from = random() % bytes.size();
          size_t count = std::min<size_t>(bytes.size() - from, 1 + random() % 16);
          // Copied out first, because insert must not be given iterators into the vector it is
          // growing.
          Bytes piece(bytes.begin() + from, bytes.begin() + from + count);
          bytes.insert(bytes.begin() + at, piece.begin(), piece.end());
          break;
        }
      }
    }
    // Stops at the first failing round. The fixed seed makes that round number enough to find the
    // same bytes again.
    ASSERT_TRUE(serialtest::HasReadWriteProperty(bytes)) << "round " << round;
  }
}

}  // namespace
