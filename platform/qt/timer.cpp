#include <QTimer>

#include "platform/vcl/extctrls.h"
#include "platform/win/clock.h"

// A running timer ticks on Qt's timer in real time and on the platform's clock in virtual time,
// whichever ran when it was last set.
class TimerPeer {
 public:
  QTimer timer;
  int virtualTimer = 0;
};

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner), peer_(std::make_unique<TimerPeer>()) {
  QObject::connect(&peer_->timer, &QTimer::timeout, [this] { Timer(); });
  Update();
}

TTimer::~TTimer() { StopVirtualTimer(peer_->virtualTimer); }

void TTimer::SetEnabled(bool v) {
  enabled_ = v;
  Update();
}

void TTimer::SetInterval(unsigned ms) {
  interval_ = ms;
  Update();
}

void TTimer::Update() {
  peer_->timer.stop();
  StopVirtualTimer(peer_->virtualTimer);
  peer_->virtualTimer = 0;
  if (!enabled_ || interval_ == 0) return;
  if (InVirtualTime()) {
    peer_->virtualTimer = StartVirtualTimer(interval_, [this] { Timer(); });
  } else {
    peer_->timer.setInterval(int(interval_));
    peer_->timer.start();
  }
}
