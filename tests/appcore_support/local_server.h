#pragma once
// A local HTTP or HTTPS test server on 127.0.0.1 with a free port, running
// on its own thread, and a self-signed certificate made with the openssl
// program when the tests start.
//   /echo     answers with the method, the headers and the body it got
//   /status/N answers with status N
//   /slow     answers after 1.5 s
//   /big      answers with 1 MiB of a known pattern
//   /redirect/N?to=URL  answers with status N and "Location: URL" (any method)
#include <httplib.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace appcore_test {

// A certificate for 127.0.0.1 / localhost in a temporary folder.
struct TestCertificate {
  std::filesystem::path folder, cert, key;
  TestCertificate() {
    std::string pattern = (std::filesystem::temp_directory_path() / "appcore-cert-XXXXXX").string();
    folder = mkdtemp(pattern.data());
    cert = folder / "cert.pem";
    key = folder / "key.pem";
    const std::string command =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2"
        " -subj /CN=localhost -addext subjectAltName=IP:127.0.0.1,DNS:localhost"
        " -keyout '" +
        key.string() + "' -out '" + cert.string() + "' 2>/dev/null";
    ok = std::system(command.c_str()) == 0 && std::filesystem::exists(cert);
  }
  ~TestCertificate() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  bool ok = false;
};

inline std::string BigBody() {
  std::string body(1 << 20, '\0');
  for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>('a' + (i * 7) % 26);
  return body;
}

class LocalServer {
 public:
  // Plain HTTP, or HTTPS with the certificate.
  explicit LocalServer(const TestCertificate* tls = nullptr) {
    if (tls) server_ = std::make_unique<httplib::SSLServer>(tls->cert.c_str(), tls->key.c_str());
    else server_ = std::make_unique<httplib::Server>();
    server_->set_keep_alive_timeout(1);
    auto echo = [](const httplib::Request& req, httplib::Response& res) {
      std::string text = req.method + "\n";
      for (const auto& [name, value] : req.headers) text += name + ": " + value + "\n";
      text += "\n" + req.body;
      res.set_content(text, "text/plain");
    };
    server_->Get("/echo", echo);
    server_->Post("/echo", echo);
    server_->Put("/echo", echo);
    server_->Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      res.status = std::stoi(req.matches[1]);
      res.set_content("status body", "text/plain");
    });
    server_->Get("/slow", [](const httplib::Request&, httplib::Response& res) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1500));
      res.set_content("late", "text/plain");
    });
    auto redirect = [](const httplib::Request& req, httplib::Response& res) {
      res.status = std::stoi(req.matches[1]);
      res.set_header("Location", req.get_param_value("to"));
    };
    server_->Get(R"(/redirect/(\d+))", redirect);
    server_->Post(R"(/redirect/(\d+))", redirect);
    server_->Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(BigBody(), "application/octet-stream");
    });
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    base_ = std::string(tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_);
  }
  ~LocalServer() {
    server_->stop();
    thread_.join();
  }

  // "http://127.0.0.1:PORT" (no trailing slash).
  const std::string& base() const { return base_; }

 private:
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  std::string base_;
};

}  // namespace appcore_test
