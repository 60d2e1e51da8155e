#pragma once

#include <QImage>

namespace tubix {

// A sheet to judge the built-in artwork by, drawn at `scale` from the artwork of that scale: for
// every set its sixteen tiles and its mark enlarged, a solved 10 x 10 board and the board
// scrambled, without and with the marks on its open ends, as the game shows them, with a few
// pieces locked and the keyboard's frame on one of them.
QImage PreviewSheet(int scale);

// A small picture of all ten sets for the documentation: one partly solved board each, with
// the marks on its open ends.
QImage DocumentationPicture();

} // namespace tubix
