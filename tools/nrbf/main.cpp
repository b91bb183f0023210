// nrbf: inspect and make the game's MS-NRBF files.
//
//   nrbf dump FILE               prints the root object of FILE as JSON
//   nrbf build KIND IN.json OUT  writes the KIND record IN.json describes
//
// Errors go to stderr naming the file and, for dump, the offset and record,
// for build, the JSON member; the exit code is then 1 (2 for bad usage).
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/serial/error.h"
#include "engine/serial/reader.h"
#include "kinds.h"
#include "value_json.h"

namespace {

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot open the file");
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!file) throw std::runtime_error("cannot write the file");
}

int Usage() {
  std::cerr << "usage: nrbf dump FILE\n"
               "       nrbf build KIND IN.json OUT\n"
               "kinds:\n";
  for (const nrbftool::Kind& kind : nrbftool::AllKinds())
    std::cerr << "  " << kind.name << "  " << kind.summary << "\n";
  return 2;
}

int Dump(const std::string& path) {
  std::vector<uint8_t> bytes = ReadFile(path);
  std::cout << nrbftool::ToJson(engine::nrbf::Read(bytes)).dump(2, ' ', false, nlohmann::json::error_handler_t::replace)
            << "\n";
  return 0;
}

int Build(const nrbftool::Kind& kind, const std::string& source, const std::string& target) {
  std::ifstream file(source);
  if (!file) throw std::runtime_error("cannot open the file");
  std::vector<uint8_t> bytes = kind.build(nlohmann::json::parse(file));
  WriteFile(target, bytes);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string file;
  try {
    if (args.size() == 2 && args[0] == "dump") {
      file = args[1];
      return Dump(file);
    }
    if (args.size() == 4 && args[0] == "build") {
      const nrbftool::Kind* kind = nrbftool::FindKind(args[1]);
      if (!kind) {
        std::cerr << "nrbf: unknown kind \"" << args[1] << "\"\n";
        return Usage();
      }
      file = args[2];
      return Build(*kind, file, args[3]);
    }
    return Usage();
  } catch (const std::exception& error) {
    std::cerr << "nrbf: " << file << ": " << error.what() << "\n";
    return 1;
  }
}
