/*
 * Keeps the server's files under one root folder and stands between request-supplied names and the
 * file system. The constructor creates the folders and seeds what is missing; after that, reads go
 * to disk on each call, so a file edited by hand takes effect without a restart. Names pass
 * IsPlainFileName before they are joined to a path. Writes go through WriteFileAtomically under
 * one mutex, while readers take no lock and rely on the rename.
 */
#include "data_folder.h"

#include "engine/serial/json_limits.h"

#include "demo_content.h"
#include "record_shapes.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace apiserver {

namespace fs = std::filesystem;

namespace {

constexpr const char* kConfigDir = "config";
constexpr const char* kPictureDir = "campaigns";
constexpr const char* kCampaignsFile = "campaigns.json";
constexpr const char* kDefaultConfigFile = "default.json";

std::optional<std::string> ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  // For an empty file this sets the fail bit on `content`, yet str() still returns "", so an empty
  // file stays distinct from a missing one.
  content << in.rdbuf();
  return content.str();
}

// Writes through a temporary file and a rename, so readers never see half a file.
bool WriteFileAtomically(const fs::path& file, const std::string& content) {
  fs::path temporary = file;
  // The temporary file lies beside its target ("default.json.tmp"), which keeps the rename inside
  // one folder.
  temporary += ".tmp";
  {
    // The inner block destroys the stream, flushing and closing it, before the file gets its final
    // name.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!(out << content)) return false;
  }
  std::error_code error;
  fs::rename(temporary, file, error);
  return !error;
}

void WriteSeed(const fs::path& file, const std::string& content) {
  if (!WriteFileAtomically(file, content)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

bool IsPlainFileName(std::string_view name) {
  // Refusing a leading dot rules out "." and ".."; the loop admits no path separator, so the name
  // stays a single path component.
  if (name.empty() || name.size() > 128 || name.front() == '.') return false;
  for (char c : name) {
    bool plain =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
    if (!plain) return false;
  }
  return true;
}

DataFolder::DataFolder(fs::path root, LogSink log) : root_(std::move(root)), log_(std::move(log)) {
  std::error_code error;
  for (const char* folder : {kConfigDir, kPictureDir}) {
    // Folders that already exist are no error here, so an existing data folder passes through.
    fs::create_directories(root_ / folder, error);
    if (error) throw std::runtime_error("cannot create " + (root_ / folder).string() + ": " + error.message());
  }
  if (!fs::exists(root_ / kConfigDir / kDefaultConfigFile))
    WriteSeed(root_ / kConfigDir / kDefaultConfigFile, DefaultConfig().dump(2));
  // The pictures are written before the list. If one fails, the exception leaves no campaigns.json
  // behind, and the next start seeds again.
  if (!fs::exists(root_ / kCampaignsFile))
    WriteSeed(root_ / kCampaignsFile, WriteDemoCampaigns(root_ / kPictureDir).dump(2));
}

fs::path DataFolder::DatabaseFile() const { return root_ / "apiserver.db"; }

std::optional<std::string> DataFolder::ReadConfigFile(std::string_view name) const {
  if (!IsPlainFileName(name)) return std::nullopt;
  return ReadFile(root_ / kConfigDir / name);
}

std::string DataFolder::WriteConfigFile(std::string_view name, const nlohmann::json& config) {
  if (!IsPlainFileName(name)) return "configuration file name \"" + std::string(name) + "\" is not a plain file name";
  if (!config.is_object()) return "configuration \"" + std::string(name) + "\" must be a JSON object";
  fs::path file = root_ / kConfigDir / name;
  // Two writers of one target would otherwise write into the same ".tmp" file.
  std::lock_guard lock(writeMutex_);
  return WriteFileAtomically(file, config.dump(2)) ? "" : "cannot write " + file.string();
}

std::optional<std::string> DataFolder::ReadPicture(std::string_view name) const {
  if (!IsPlainFileName(name)) return std::nullopt;
  return ReadFile(root_ / kPictureDir / name);
}

std::vector<nlohmann::json> DataFolder::Campaigns() const {
  const fs::path file = root_ / kCampaignsFile;
  auto text = ReadFile(file);
  if (!text) {
    if (log_) log_(file.string() + ": cannot read the campaign list; answering no campaigns");
    return {};
  }
  std::string error;
  // Text that does not parse becomes null and fails the array test below, so it is reported like a
  // wrong top-level type.
  const nlohmann::json list = engine::TryParseJson(*text, error).value_or(nlohmann::json());
  if (!list.is_array()) {
    if (log_) log_(file.string() + ": expected a JSON array of campaigns; answering no campaigns");
    return {};
  }
  std::vector<nlohmann::json> campaigns;
  for (size_t i = 0; i < list.size(); ++i) {
    std::string problem = CheckRecord(list[i], kCampaignEntry, "campaign " + std::to_string(i));
    if (problem.empty()) campaigns.push_back(list[i]);
    else if (log_) log_(file.string() + ": " + problem + "; campaign skipped");
  }
  return campaigns;
}

std::string DataFolder::WriteCampaigns(const nlohmann::json& campaigns) {
  if (!campaigns.is_array()) return "campaigns: expected a JSON array";
  // All entries are checked before anything is written, so one bad entry refuses the whole list,
  // where Campaigns would skip it. An empty array is accepted, and since the file then exists, the
  // demo campaigns are not seeded again.
  for (size_t i = 0; i < campaigns.size(); ++i) {
    std::string problem = CheckRecord(campaigns[i], kCampaignEntry, "campaign " + std::to_string(i));
    if (!problem.empty()) return problem;
  }
  fs::path file = root_ / kCampaignsFile;
  std::lock_guard lock(writeMutex_);
  return WriteFileAtomically(file, campaigns.dump(2)) ? "" : "cannot write " + file.string();
}

}  // namespace apiserver
