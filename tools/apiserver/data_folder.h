#pragma once
// The server's data folder:
//   config/<name>.json   configuration files the game downloads ("default.json" seeded)
//   campaigns.json       the cross-promotion campaigns (entries: campaignId, name, bundleId,
//                        appId, resolution, image), seeded with three demo campaigns
//   campaigns/<image>    campaign pictures (PNG or JPEG), seeded with generated frame sheets
//   apiserver.db         the SQLite database of received requests
// Only plain file names ([A-Za-z0-9._-], not starting with ".") are ever resolved
// inside it, so a name from a request cannot reach another file.

#include "server_settings.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace apiserver {

// True for a name made of [A-Za-z0-9._-] that does not start with "." (at most 128 characters).
bool IsPlainFileName(std::string_view name);

class DataFolder {
 public:
  // Creates the folder layout and seeds what is missing. Throws std::runtime_error
  // naming the path when the folder or the seed files cannot be written.
  DataFolder(std::filesystem::path root, LogSink log);

  std::filesystem::path DatabaseFile() const;

  // Text of configuration file `name`; nullopt when the name is not plain or the file is missing.
  std::optional<std::string> ReadConfigFile(std::string_view name) const;

  // Writes `config` (a JSON object) as configuration file `name`; "" or a message on failure.
  std::string WriteConfigFile(std::string_view name, const nlohmann::json& config);

  // Bytes of campaign picture `name`; nullopt when the name is not plain or the file is missing.
  std::optional<std::string> ReadPicture(std::string_view name) const;

  // The valid entries of campaigns.json in file order. A bad file or entry is logged with
  // the file name and the member, and skipped (a missing or unreadable file gives none).
  std::vector<nlohmann::json> Campaigns() const;

  // Replaces campaigns.json with `campaigns` (an array of campaign entries); "" or a
  // message naming the bad entry, changing nothing then.
  std::string WriteCampaigns(const nlohmann::json& campaigns);

 private:
  std::filesystem::path root_;
  LogSink log_;
  std::mutex writeMutex_;  // admin writes share one temporary file name per target
};

}  // namespace apiserver
