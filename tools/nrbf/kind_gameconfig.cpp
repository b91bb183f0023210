// `nrbf build gameconfig`: a JSON object of GameConfig members.
#include "kinds.h"
#include "services/config_data/GameConfig.h"

namespace {

const nrbftool::KindRegistration kGameConfig{{"gameconfig",
                                              "GameConfig: a JSON object of its members (save.bin, Config/data.bin)",
                                              nrbftool::BuildFromJson<Lumetta::SDK::GameConfig>}};

}  // namespace
