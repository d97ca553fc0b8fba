#pragma once
// The header bar: a row of raised sections, each with a text, that labels columns below it.
#include <string>
#include <vector>

#include "platform/vcl/controls.h"

class THeader : public TCustomControl {
 public:
  explicit THeader(TComponent* AOwner);
  // Appends a section of this width; the last section reaches to the right edge.
  void AddSection(const std::string& text, int width);
  int SectionCount() const { return int(sections_.size()); }
  const std::string& SectionText(int index) const { return sections_[index].text; }
  int SectionWidth(int index) const { return sections_[index].width; }
  void SetSectionWidth(int index, int width);

 protected:
  void Paint() override;

 private:
  struct Section {
    std::string text;
    int width;
  };
  std::vector<Section> sections_;
};
