#pragma once

class QWidget;

namespace Scherm {

// Puts a top-level window in the middle of its screen. The program does this itself, because
// without a window manager nobody else would.
void Centreer(QWidget* venster);

} // namespace Scherm
