#pragma once
// Roles and names for screen readers (see accessible.cpp).
class QWidget;

void InstallAccessibility();
// Names the controls of a window that have no name of their own; run again when it is shown.
void NameControls(QWidget* window);
void NameControl(QWidget* w);
