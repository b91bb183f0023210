// `nrbf build tracking`: a JSON array of TrackingEvent objects, front of the queue first.
#include "kinds.h"
#include "services/tracking/TrackingEvent.h"

namespace {

const nrbftool::KindRegistration kTracking{{"tracking",
                                            "List<TrackingEvent>: a JSON array of event objects (tracking.bin)",
                                            nrbftool::BuildFromJson<std::vector<Lumetta::SDK::TrackingEvent>>}};

}  // namespace
