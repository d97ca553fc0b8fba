#pragma once
// The class library's component model: objects, components with owners, events, basic types.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/classes_strings.h"
#include "platform/win/windows.h"

class TObject {
 public:
  virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

inline TRect Rect(int l, int t, int r, int b) { return TRect{l, t, r, b}; }
inline TPoint Point(int x, int y) { return TPoint{x, y}; }

// Component state flags.
enum : unsigned { csLoading = 1, csDesigning = 2, csDestroying = 4 };

// A component belongs to its owner, which frees it with itself.
class TComponent : public TObject {
 public:
  explicit TComponent(TComponent* AOwner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  TComponent* Owner() const { return owner_; }
  const std::string& Name() const { return name_; }
  void SetName(const std::string& name) { name_ = name; }
  int Tag = 0;

  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int i) const { return components_[i]; }
  TComponent* FindComponent(const std::string& name) const;

  unsigned ComponentState() const { return state_; }
  bool Designing() const { return (state_ & csDesigning) != 0; }
  bool Loading() const { return (state_ & csLoading) != 0; }
  // A form designer would set this; the programs never run in design state (tests do).
  void SetDesigning(bool on);

  // Called once the owner's design has been applied (after its constructor built it).
  virtual void Loaded();
  // Runs Loaded on this component and every component it owns, depth first.
  void LoadedTree();

 protected:
  // Frees every owned component, newest first, as the destructor does; an owner that must still
  // answer while they go (the application) calls it first.
  void DestroyComponents();
  unsigned state_ = 0;

 private:
  void InsertComponent(TComponent* c) { components_.push_back(c); }
  void RemoveComponent(TComponent* c);
  TComponent* owner_;
  std::string name_;
  std::vector<TComponent*> components_;
};

// Shift state of keys and mouse buttons.
enum TShiftFlag : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32, ssDouble = 64 };
using TShiftState = unsigned;

enum TMouseButton { mbLeft, mbRight, mbMiddle };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// Keyboard shortcut: virtual key in the low byte, scShift/scCtrl/scAlt above.
using TShortCut = std::uint16_t;
enum : TShortCut { scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000, scNone = 0 };
TShortCut ShortCut(std::uint16_t key, TShiftState shift);
// The class library's German key names: "Strg+S", "F2", "Umsch+Entf".
std::string ShortCutToText(TShortCut sc);
TShortCut TextToShortCut(const std::string& text);
