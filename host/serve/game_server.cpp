#include "host/serve/game_server.h"

#include <algorithm>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <optional>
#include <string_view>

#include "host/serve/key_rate.h"
#include "host/serve/room_key.h"
#include "host/serve/site_files.h"
#include "host/wire/wire_messages.h"

namespace host {

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace net = boost::asio;
using tcp = net::ip::tcp;

namespace {

// HTTP connections at once (a browser opens up to six while it loads the
// page): more are closed as they come.
constexpr int kMaxHttpConnections = 256;
// A request's header; the site's requests have no body.
constexpr std::uint32_t kMaxRequestHeaderBytes = 8 * 1024;
constexpr auto kHttpIdle = std::chrono::seconds(10);
// A browser that answers nothing for this long (not even the pings sent
// meanwhile) is dropped.
constexpr auto kBrowserIdle = std::chrono::seconds(60);
constexpr auto kHandshakeTime = std::chrono::seconds(10);
// What may wait to be sent to one browser; one that falls further behind
// is dropped.
constexpr std::size_t kMaxQueuedBytes = 8 * 1024 * 1024;
constexpr std::string_view kSocketName = "socket";

std::string_view Std(beast::string_view text) { return {text.data(), text.size()}; }

double SecondsNow() { return std::chrono::duration<double>(GameServer::Clock::now().time_since_epoch()).count(); }

// The room key and the file name of a target "/KEY/NAME?QUERY"; nullopt
// for any other form.
struct Target {
  std::string_view key;
  std::string_view name;
};
std::optional<Target> SplitTarget(std::string_view target) {
  target = target.substr(0, target.find('?'));
  if (!target.starts_with('/')) return std::nullopt;
  target.remove_prefix(1);
  const std::size_t slash = target.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  Target split{target.substr(0, slash), target.substr(slash + 1)};
  if (split.name.find('/') != std::string_view::npos) return std::nullopt;
  return split;
}

// A browser opens the socket only from the page it was given: its Origin
// names the host it asked for.
bool SameOrigin(const http::request<http::empty_body>& request) {
  const std::string_view origin = Std(request[http::field::origin]);
  const std::string_view hostName = Std(request[http::field::host]);
  if (hostName.empty()) return false;
  for (const std::string_view scheme : {"http://", "https://"}) {
    if (origin.size() == scheme.size() + hostName.size() && origin.starts_with(scheme) &&
        beast::iequals(beast::string_view(origin.substr(scheme.size()).data(), hostName.size()), beast::string_view(hostName.data(), hostName.size()))) {
      return true;
    }
  }
  return false;
}

}  // namespace

class Browser;

struct GameServer::Impl {
  Impl(const ServeSettings& settings, std::string key, KeysArrived arrived)
      : roomKey(std::move(key)), site(settings.siteFolder), keysArrived(std::move(arrived)), acceptor(io) {}

  void Accept();
  void Joined(const std::shared_ptr<Browser>& browser);
  void Left(const Browser* browser);
  void SendPresence();
  int FreeNumber() const;

  net::io_context io;
  std::string roomKey;
  SiteFiles site;
  KeysArrived keysArrived;
  tcp::acceptor acceptor;
  std::vector<std::shared_ptr<Browser>> browsers;  // handshaking or connected
  int httpConnections = 0;
  std::shared_ptr<const std::string> screen;
  bool keysCame = false;
};

class Browser : public std::enable_shared_from_this<Browser> {
 public:
  Browser(GameServer::Impl& server, beast::tcp_stream stream, int number)
      : server_(server), socket_(std::move(stream)), number_(number) {}

  int Number() const { return number_; }
  bool Open() const { return open_; }

  void Start(const http::request<http::empty_body>& request) {
    websocket::stream_base::timeout timeout{};
    timeout.handshake_timeout = kHandshakeTime;
    timeout.idle_timeout = kBrowserIdle;
    timeout.keep_alive_pings = true;
    socket_.set_option(timeout);
    websocket::permessage_deflate deflate;
    deflate.server_enable = true;
    socket_.set_option(deflate);
    socket_.read_message_max(wire::kMaxBrowserMessageBytes);
    socket_.binary(true);
    beast::get_lowest_layer(socket_).expires_never();
    socket_.async_accept(request, [self = shared_from_this()](beast::error_code error) {
      if (error) return self->Drop();
      self->open_ = true;
      self->server_.Joined(self);
      self->Read();
    });
  }

  void Send(std::shared_ptr<const std::string> message, bool isScreen) {
    if (!open_ || closing_) return;
    // A screen not yet begun is replaced by a newer one.
    if (isScreen && queue_.size() >= 2 && queue_.back().isScreen) {
      queuedBytes_ -= queue_.back().message->size();
      queue_.pop_back();
    }
    queuedBytes_ += message->size();
    queue_.push_back({std::move(message), isScreen});
    if (queuedBytes_ > kMaxQueuedBytes) return Drop();
    if (queue_.size() == 1) WriteFront();
  }

  void Close(websocket::close_code code, std::string_view reason) {
    if (!open_ || closing_) return Drop();
    closing_ = true;
    socket_.async_close(websocket::close_reason(code, beast::string_view(reason.data(), reason.size())),
                        [self = shared_from_this()](beast::error_code) { self->Drop(); });
  }

  void Drop() {
    if (gone_) return;
    gone_ = true;
    open_ = false;
    beast::error_code ignored;
    beast::get_lowest_layer(socket_).socket().close(ignored);
    server_.Left(this);
  }

 private:
  struct Outgoing {
    std::shared_ptr<const std::string> message;
    bool isScreen;
  };

  void Read() {
    socket_.async_read(buffer_, [self = shared_from_this()](beast::error_code error, std::size_t) {
      self->Received(error);
    });
  }

  void Received(beast::error_code error) {
    if (error) return Drop();
    const std::string_view message(static_cast<const char*>(buffer_.cdata().data()), buffer_.size());
    std::optional<std::vector<std::string>> keys;
    if (socket_.got_binary()) keys = wire::DecodeKeys(message);
    buffer_.consume(buffer_.size());
    if (!keys) return Close(websocket::close_code::policy_error, "not a message of the game");
    keys->resize(rate_.Admit(keys->size(), SecondsNow()));
    if (!keys->empty()) server_.keysArrived(std::move(*keys));
    if (!gone_) Read();
  }

  void WriteFront() {
    socket_.async_write(net::buffer(*queue_.front().message),
                        [self = shared_from_this()](beast::error_code error, std::size_t) {
                          if (error || self->gone_) return self->Drop();
                          self->queuedBytes_ -= self->queue_.front().message->size();
                          self->queue_.pop_front();
                          if (!self->queue_.empty() && !self->closing_) self->WriteFront();
                        });
  }

  GameServer::Impl& server_;
  websocket::stream<beast::tcp_stream> socket_;
  beast::flat_buffer buffer_;
  std::deque<Outgoing> queue_;
  std::size_t queuedBytes_ = 0;
  KeyRate rate_;
  int number_;
  bool open_ = false;
  bool closing_ = false;
  bool gone_ = false;
};

namespace {

// One HTTP connection: the site's files by name, or the upgrade to a
// browser's socket.
class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
 public:
  HttpConnection(GameServer::Impl& server, tcp::socket socket) : server_(server), stream_(std::move(socket)) {
    ++server_.httpConnections;
  }
  ~HttpConnection() { --server_.httpConnections; }

  void Read() {
    parser_.emplace();
    parser_->header_limit(kMaxRequestHeaderBytes);
    stream_.expires_after(kHttpIdle);
    http::async_read(stream_, buffer_, *parser_, [self = shared_from_this()](beast::error_code error, std::size_t) {
      if (error) return self->Close();
      self->Handle(self->parser_->release());
    });
  }

 private:
  void Handle(http::request<http::empty_body> request) {
    const std::optional<Target> target = SplitTarget(Std(request.target()));
    const bool inRoom = target && SameRoomKey(target->key, server_.roomKey);
    if (websocket::is_upgrade(request)) {
      if (!inRoom || target->name != kSocketName) return Refuse(request, http::status::not_found);
      if (!SameOrigin(request)) return Refuse(request, http::status::forbidden);
      if (static_cast<int>(server_.browsers.size()) >= kMaxBrowsers) {
        return Refuse(request, http::status::service_unavailable);
      }
      auto browser = std::make_shared<Browser>(server_, std::move(stream_), server_.FreeNumber());
      server_.browsers.push_back(browser);
      browser->Start(request);
      return;
    }
    const SiteFile* file = inRoom ? server_.site.Find(target->name) : nullptr;
    if (!file || (request.method() != http::verb::get && request.method() != http::verb::head)) {
      return Refuse(request, http::status::not_found);
    }
    auto response = std::make_shared<http::response<http::string_body>>(http::status::ok, request.version());
    response->set(http::field::content_type, file->contentType);
    SetCommonFields(*response);
    if (request.method() == http::verb::get) response->body() = file->body;
    response->prepare_payload();
    if (request.method() == http::verb::head) response->content_length(file->body.size());
    response->keep_alive(request.keep_alive());
    Write(response);
  }

  static void SetCommonFields(http::response<http::string_body>& response) {
    // The link's key stays out of other sites' logs, the page out of other
    // sites' frames, and every file out of caches.
    response.set(http::field::cache_control, "no-store");
    response.set("Referrer-Policy", "no-referrer");
    response.set("X-Content-Type-Options", "nosniff");
    response.set("X-Frame-Options", "DENY");
  }

  void Refuse(const http::request<http::empty_body>& request, http::status status) {
    auto response = std::make_shared<http::response<http::string_body>>(status, request.version());
    response->set(http::field::content_type, "text/plain; charset=utf-8");
    SetCommonFields(*response);
    response->body() = status == http::status::service_unavailable ? "The game has all the browsers it takes.\n"
                                                                     : "Nothing here.\n";
    response->prepare_payload();
    response->keep_alive(false);
    Write(response);
  }

  void Write(const std::shared_ptr<http::response<http::string_body>>& response) {
    http::async_write(stream_, *response, [self = shared_from_this(), response](beast::error_code error, std::size_t) {
      if (error || !response->keep_alive()) return self->Close();
      self->Read();
    });
  }

  void Close() {
    beast::error_code ignored;
    stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
    stream_.close();
  }

  GameServer::Impl& server_;
  beast::tcp_stream stream_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::empty_body>> parser_;
};

}  // namespace

void GameServer::Impl::Accept() {
  acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
    if (error == net::error::operation_aborted) return;
    if (!error) {
      if (httpConnections >= kMaxHttpConnections) {
        socket.close(error);
      } else {
        std::make_shared<HttpConnection>(*this, std::move(socket))->Read();
      }
    }
    Accept();
  });
}

int GameServer::Impl::FreeNumber() const {
  for (int number = 1;; ++number) {
    if (std::none_of(browsers.begin(), browsers.end(), [&](const auto& b) { return b->Number() == number; })) {
      return number;
    }
  }
}

void GameServer::Impl::Joined(const std::shared_ptr<Browser>& browser) {
  if (screen) browser->Send(screen, true);
  SendPresence();
}

void GameServer::Impl::Left(const Browser* browser) {
  std::erase_if(browsers, [&](const auto& b) { return b.get() == browser; });
  SendPresence();
}

void GameServer::Impl::SendPresence() {
  const int connected = static_cast<int>(std::count_if(browsers.begin(), browsers.end(), [](const auto& b) { return b->Open(); }));
  for (const auto& browser : browsers) {
    browser->Send(std::make_shared<const std::string>(wire::EncodePresence(connected, browser->Number())), false);
  }
}

GameServer::GameServer(const ServeSettings& settings, std::string roomKey, KeysArrived keysArrived) {
  try {
    impl_ = std::make_unique<Impl>(settings, std::move(roomKey), std::move(keysArrived));
  } catch (const std::runtime_error& error) {
    throw ServeUnavailable(error.what());
  }
  beast::error_code error;
  const net::ip::address address = net::ip::make_address(settings.bindAddress, error);
  if (error) throw ServeUnavailable("--bind needs an IP address, not '" + settings.bindAddress + "'");
  if (settings.port < 0 || settings.port > 65535) throw ServeUnavailable("--port needs a number from 0 to 65535");
  const tcp::endpoint endpoint(address, static_cast<unsigned short>(settings.port));
  impl_->acceptor.open(endpoint.protocol(), error);
  if (!error) impl_->acceptor.set_option(net::socket_base::reuse_address(true), error);
  if (!error) impl_->acceptor.bind(endpoint, error);
  if (!error) impl_->acceptor.listen(net::socket_base::max_listen_connections, error);
  if (error) {
    throw ServeUnavailable("cannot listen on " + settings.bindAddress + " port " + std::to_string(settings.port) +
                           ": " + error.message());
  }
  impl_->keysArrived = [this, arrived = std::move(impl_->keysArrived)](std::vector<std::string> keys) {
    arrived(std::move(keys));
    impl_->keysCame = true;
    impl_->io.stop();
  };
  impl_->Accept();
}

GameServer::~GameServer() {
  beast::error_code ignored;
  impl_->acceptor.close(ignored);
  for (const auto& browser : std::vector(impl_->browsers)) browser->Drop();
  // Every handler still held ends now, while the server it refers to is
  // still there.
  impl_->io.restart();
  impl_->io.run_for(std::chrono::milliseconds(200));
}

int GameServer::Port() const { return impl_->acceptor.local_endpoint().port(); }

void GameServer::ShowScreen(std::string message) {
  impl_->screen = std::make_shared<const std::string>(std::move(message));
  for (const auto& browser : impl_->browsers) browser->Send(impl_->screen, true);
}

void GameServer::Send(std::string message) {
  const auto shared = std::make_shared<const std::string>(std::move(message));
  for (const auto& browser : impl_->browsers) browser->Send(shared, false);
}

void GameServer::Poll() {
  impl_->keysCame = false;
  impl_->io.restart();
  impl_->io.poll();
}

void GameServer::RunUntil(Clock::time_point until) {
  if (impl_->keysCame) return;
  impl_->io.restart();
  impl_->io.run_until(until);
}

void GameServer::CloseAll() {
  for (const auto& browser : std::vector(impl_->browsers)) {
    browser->Close(websocket::close_code::going_away, "the game has ended");
  }
  const Clock::time_point until = Clock::now() + std::chrono::seconds(2);
  while (!impl_->browsers.empty() && Clock::now() < until) {
    impl_->io.restart();
    impl_->io.run_one_until(until);
  }
}

}  // namespace host
