#pragma once
// Closing connections from inside the server, which cpp-httplib offers no call for.

#include <httplib.h>

#include <functional>
#include <string>

namespace apiserver {

// Shuts down the socket of `request` so the client sees the connection close with no
// answer at all. Returns false when the socket could not be found (nothing happens then).
bool DropConnection(const httplib::Request& request);

// Shuts down every connection accepted on local port `port`, so that a stopping server
// does not wait for idle keep-alive connections to time out.
void DropConnectionsOnPort(int port);

// Shuts down the connections accepted on local port `port` for which
// `drop(socket, peer address, peer port)` is true; returns how many.
int DropConnectionsOnPortIf(int port,
                            const std::function<bool(int socket, const std::string& address, int port)>& drop);

}  // namespace apiserver
