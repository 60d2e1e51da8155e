#pragma once

#include <QImage>

namespace tubix {

// A sheet to judge the built-in artwork by: for every set its sixteen tiles and its mark
// enlarged, a solved 8 x 8 board and a scrambled one with the marks on its open ends.
QImage PreviewSheet();

// A small picture of all ten sets for the documentation: one partly solved board each, with
// the marks on its open ends.
QImage DocumentationPicture();

} // namespace tubix
