#pragma once
// What a control is called when it is read aloud, in both languages. Content may give one:
//
//   {"name": "r1table", …, "button": {…}, "label": {"en": "Side table", "ja": "サイドテーブル"}}
//
// A control without one is called by the text it shows (its own or a child's: a localised
// text in both languages, a plain one in either) or else by its object's name made
// readable ("tulip_item" is "Tulip item"), so content never needs a label to load.
// A view (an object named Room…) may carry one too: it is its name, said on entering it.

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Field.h"

namespace sv {

class SceneObject;

class Label : public Component {
public:
    SV_FIELD(TextField, en);
    SV_FIELD(TextField, ja);

    void onBound() override;  // both languages are needed
};

// The label of an object: its own, the text it shows, or its name made readable.
LocalizedText labelOf(const SceneObject& object);
// What content calls the object: its own label or the text it shows; empty without either.
LocalizedText contentLabelOf(const SceneObject& object);

// "tulip_item" -> "Tulip item", "hintBtn" -> "Hint btn", "Room2" -> "Room 2": words split
// at underscores, hyphens, a lower-case letter before a capital, and between letters and
// digits; the first letter capitalised.
std::string readableName(std::string_view name);

}  // namespace sv
