/*
 * A timer component driven by a QTimer: a change of the enabled flag or the interval stops it and
 * starts a full new interval, unless it is disabled or the interval is 0.
 */
#include <QTimer>

#include "platform/vcl/extctrls.h"

class TimerPeer {
 public:
  QTimer timer;
};

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner), peer_(std::make_unique<TimerPeer>()) {
  QObject::connect(&peer_->timer, &QTimer::timeout, [this] { Timer(); });
  Update();
}

TTimer::~TTimer() = default;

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
  if (enabled_ && interval_ > 0) {
    peer_->timer.setInterval(int(interval_));
    peer_->timer.start();
  }
}
