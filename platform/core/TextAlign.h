#pragma once
// How text sits in its box: shared by the Text component and text shapes in pictures.

namespace sv {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

}  // namespace sv
