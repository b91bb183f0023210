#pragma once
// Obtains the game configuration: asks the maker's API server where the
// current configuration file lies, downloads it (directly, then once through
// the maker's proxy), caches it as "save.bin" and falls back to the cached
// copy or to the default shipped in the package ("Config/data.bin"). Every
// path ends in a configuration handed to the callback, except an unreadable
// default file.
//
// A plain singleton; its routines are step-wise tasks to start (or await) on
// a scene component, such as the boot component. Main thread only.
#include <functional>
#include <string>

#include "appcore/Singleton.h"
#include "engine/core/task.h"
#include "services/build_settings/GameInfo.h"
#include "services/config_data/GameConfig.h"

namespace Lumetta::SDK {

class RemoteConfig : public Utilities::Singleton<RemoteConfig> {
 public:
  using ConfigCallback = std::function<void(const GameConfig&)>;

  // The cached configuration, in the persistent data folder.
  static constexpr const char* CONFIG_FILE = "save.bin";
  // The default configuration, in the package's data folder.
  static constexpr const char* PACKAGED_CONFIG = "Config/data.bin";
  // The proxy on the maker's API server: base URL + this + the target URL,
  // not encoded (the server reads the rest of the query as the link).
  static constexpr const char* PROXY_PATH = "game/proxy?link=";
  // Seconds a configuration file download (direct or proxied) may take.
  static constexpr double DOWNLOAD_TIMEOUT = 10;
  static constexpr const char* TAG = "[RemoteConfig]";

  // Asks the server and delivers the configuration it points to, or the
  // cached or default one. Ends at once while another request runs.
  engine::Task StartLoadingConfig(GameInfo gameInfo, ConfigCallback callbackRes);
  // StartLoadingConfig, unless a server answer was handled in this run.
  engine::Task StartCheckingNewConfig(GameInfo gameInfo, ConfigCallback callbackRes);
  // Downloads and delivers the file at `url`, caching it; falls back to
  // LoadOfflineConfig.
  engine::Task LoadOnlineConfig(std::string url, ConfigCallback callbackRes, bool forceLoadDefault);
  // Downloads `URL` through the proxy; `callbackDone` gets the body or "".
  engine::Task RetryingWithProxyURL(std::string URL, std::function<void(const std::string&)> callbackDone);
  // Delivers the cached configuration, or the default when forced, when
  // there is none or when it is damaged (then it is deleted).
  engine::Task LoadOfflineConfig(ConfigCallback callbackRes, bool forceLoadDefault);
  // Delivers the default configuration and caches it.
  engine::Task LoadPackagedConfig(ConfigCallback callbackRes);

  // A server answer was handled in this run (see StartLoadingConfig).
  bool IsOnlineConfigLoaded() const { return isOnlineConfigLoaded; }
  bool IsRequestingConfig() const { return isRequestingConfig; }

 private:
  friend class Utilities::Singleton<RemoteConfig>;
  RemoteConfig() = default;

  static int32_t BuildNumberOf(const GameInfo& gameInfo);

  bool isOnlineConfigLoaded = false;
  bool isRequestingConfig = false;
  // Base URL + PROXY_PATH of the build settings last used to ask the server.
  std::string proxyURL;
};

}  // namespace Lumetta::SDK
