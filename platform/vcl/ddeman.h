#pragma once
// The DDE client conversation. The services it can reach are the platform's own stand-ins (Program
// Manager's "ProgMan"); a test may put a recorder in a service's place or take the service away.
#include <functional>
#include <string>

#include "platform/vcl/classes.h"

enum TDataMode { ddeAutomatic, ddeManual };

// Carries out one execute request of a conversation on topic; the result says whether it was done.
using TDdeService = std::function<bool(const std::string& topic, const std::string& command)>;
// Names compare without regard to case; nullptr removes the service.
void SetDdeService(const std::string& name, TDdeService service);

class TDdeClientConv : public TComponent {
 public:
  explicit TDdeClientConv(TComponent* AOwner) : TComponent(AOwner) {}

  const std::string& DdeService() const { return service_; }
  void SetDdeService(const std::string& v) { service_ = v; }
  const std::string& DdeTopic() const { return topic_; }
  void SetDdeTopic(const std::string& v) { topic_ = v; }
  TDataMode ConnectMode() const { return connectMode_; }
  void SetConnectMode(TDataMode v) { connectMode_ = v; }

  // Does nothing when the conversation is open; false when no such service answers.
  bool OpenLink();
  void CloseLink();
  bool Connected() const { return connected_; }
  // Sends cmd as an execute request and says whether the service carried it out (the platform's
  // services do so at once, waitFlg or not); false also when there is no conversation.
  bool ExecuteMacro(const char* cmd, bool waitFlg);

  TNotifyEvent OnOpen;
  TNotifyEvent OnClose;

  // ddeAutomatic opens the conversation when the form that holds it has loaded.
  void Loaded() override;

 private:
  std::string service_, topic_;
  TDataMode connectMode_ = ddeAutomatic;
  bool connected_ = false;
};
