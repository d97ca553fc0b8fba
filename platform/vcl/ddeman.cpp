#include "platform/vcl/ddeman.h"

#include <map>

#include "platform/win/progman.h"
#include "platform/win/text.h"

namespace {
std::map<std::string, TDdeService>& Services() {
  static std::map<std::string, TDdeService> services{
      {"PROGMAN", [](const std::string&, const std::string& command) { return ProgManExecute(command); }}};
  return services;
}
}  // namespace

void SetDdeService(const std::string& name, TDdeService service) {
  if (service) Services()[AnsiUpperCase(name)] = std::move(service);
  else Services().erase(AnsiUpperCase(name));
}

bool TDdeClientConv::OpenLink() {
  if (connected_) return true;
  if (!Services().count(AnsiUpperCase(service_))) return false;
  connected_ = true;
  if (OnOpen) OnOpen(this);
  return true;
}

void TDdeClientConv::CloseLink() {
  if (!connected_) return;
  connected_ = false;
  if (OnClose) OnClose(this);
}

// A service that went away meanwhile ends the conversation. The platform's services carry a request
// out at once, so even a client that does not wait learns whether it was done: an install no
// longer reports a menu entry that was never written.
bool TDdeClientConv::ExecuteMacro(const char* cmd, bool waitFlg) {
  if (!connected_ || !cmd) return false;
  auto it = Services().find(AnsiUpperCase(service_));
  if (it == Services().end()) {
    connected_ = false;
    return false;
  }
  TDdeService service = it->second;
  return service(topic_, cmd);
}

void TDdeClientConv::Loaded() {
  TComponent::Loaded();
  if (connectMode_ == ddeAutomatic && !Designing()) OpenLink();
}
