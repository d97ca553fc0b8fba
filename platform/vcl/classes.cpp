/*
 * Keeps the tree of components, in which each owner lists and frees what it owns, and converts
 * shortcuts to and from their German text. A component enters its owner's list when constructed
 * and leaves it when destroyed, so the list holds only living components. Design state and the end
 * of loading are passed down through the same lists.
 */
#include "platform/vcl/classes.h"

#include <algorithm>

#include "platform/win/text.h"
#include "platform/win/windows.h"

TComponent::TComponent(TComponent* AOwner) : owner_(AOwner) {
  if (owner_) {
    owner_->InsertComponent(this);
    // Taken over once at construction; later changes come down through SetDesigning.
    if (owner_->Designing()) state_ |= csDesigning;
  }
}

TComponent::~TComponent() {
  DestroyComponents();
  if (owner_) owner_->RemoveComponent(this);
}

void TComponent::DestroyComponents() {
  state_ |= csDestroying;
  // Takes the last entry afresh each time, because every delete shrinks the list and a destructor
  // may free siblings too; an iterator would not survive that.
  while (!components_.empty()) {
    TComponent* c = components_.back();
    delete c;  // its destructor removes it from the list
  }
}

void TComponent::RemoveComponent(TComponent* c) {
  components_.erase(std::remove(components_.begin(), components_.end(), c), components_.end());
}

// Searches the directly owned components only, not what those own in turn.
TComponent* TComponent::FindComponent(const std::string& name) const {
  for (TComponent* c : components_)
    if (SameText(c->Name(), name)) return c;
  return nullptr;
}

void TComponent::SetDesigning(bool on) {
  if (on)
    state_ |= csDesigning;
  else
    state_ &= ~csDesigning;
  for (TComponent* c : components_) c->SetDesigning(on);
}

void TComponent::Loaded() { state_ &= ~csLoading; }

void TComponent::LoadedTree() {
  // Owned components finish first, so an owner's Loaded finds them ready. Loaded must not add or
  // remove components of the list being walked.
  for (TComponent* c : components_) c->LoadedTree();
  Loaded();
}

TShortCut ShortCut(std::uint16_t key, TShiftState shift) {
  // Ctrl with S, for example, gives 0x53 | 0x4000 = 0x4053; mouse button flags in shift are
  // dropped.
  TShortCut sc = key & 0xFF;
  if (shift & ssShift) sc |= scShift;
  if (shift & ssCtrl) sc |= scCtrl;
  if (shift & ssAlt) sc |= scAlt;
  return sc;
}

namespace {
struct KeyName {
  std::uint16_t key;
  const char* name;
};
const KeyName kKeyNames[] = {
    {VK_BACK, "Rück"},   {VK_TAB, "Tab"},      {VK_RETURN, "Eingabe"}, {VK_ESCAPE, "Esc"},
    {VK_SPACE, "Leer"},  {VK_PRIOR, "Bild auf"}, {VK_NEXT, "Bild ab"}, {VK_END, "Ende"},
    {VK_HOME, "Pos1"},   {VK_LEFT, "Links"},   {VK_UP, "Auf"},         {VK_RIGHT, "Rechts"},
    {VK_DOWN, "Ab"},     {VK_INSERT, "Einfg"}, {VK_DELETE, "Entf"},
};

std::string KeyToText(std::uint16_t key) {
  // Digits and capital letters are their own virtual key codes.
  if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return std::string(1, char(key));
  if (key >= VK_F1 && key <= VK_F12) return "F" + std::to_string(key - VK_F1 + 1);
  for (const KeyName& k : kKeyNames)
    if (k.key == key) return ansi(k.name);
  return "";
}
}  // namespace

std::string ShortCutToText(TShortCut sc) {
  std::string name = KeyToText(sc & 0xFF);
  // A key without a name gives no text at all, rather than bare modifiers.
  if (name.empty()) return "";
  std::string text;
  if (sc & scShift) text += "Umsch+";
  if (sc & scCtrl) text += "Strg+";
  if (sc & scAlt) text += "Alt+";
  return text + name;
}

TShortCut TextToShortCut(const std::string& text) {
  TShortCut mods = 0;
  std::string rest = text;
  const struct { const char* prefix; TShortCut flag; } prefixes[] = {
      {"Umsch+", scShift}, {"Strg+", scCtrl}, {"Alt+", scAlt}};
  // Repeats until a pass finds nothing, so the prefixes may come in any order: "Alt+Strg+S" loses
  // "Alt+" in the first pass and "Strg+" in the second.
  for (bool found = true; found;) {
    found = false;
    for (const auto& p : prefixes) {
      std::string pre = p.prefix;
      if (rest.size() > pre.size() && SameText(rest.substr(0, pre.size()), pre)) {
        mods |= p.flag;
        rest = rest.substr(pre.size());
        found = true;
      }
    }
  }
  // Tries each code against the names KeyToText writes, so both directions share one table. An
  // unknown name gives 0, even after valid modifiers.
  for (std::uint16_t key = 1; key < 256; ++key)
    if (!KeyToText(key).empty() && SameText(KeyToText(key), rest)) return mods | key;
  return 0;
}
