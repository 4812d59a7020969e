// Malformed content: each case is rejected with one message naming the file, the place in
// it, and (where there is one) the object, class and field, and leaves nothing behind.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/content/ContentError.h"
#include "platform/core/Field.h"
#include "tests/support/Probe.h"
#include "tests/support/World.h"

namespace sv::test {
namespace {

using ::testing::HasSubstr;

// Gives the cases a class with a required reference and a handler, so that faults in binding
// either one can be provoked.
class Holder : public Component {
public:
    // When the scene data leaves this field out, it is bound to the object that shares the field's
    // name. That is why some cases add an object called "door", and why two objects of that name
    // are a fault.
    SV_FIELD(ObjectRef, door);
    // Does nothing when called. It is there so that the class has one registered handler, which
    // makes "Holder.Open" a wrong handler name on a known class.
    void Knock() {}
};

// "Ghost" is left unregistered on purpose: cases use it as the unknown class, so adding a class of
// that name here would break them.
void registerClasses(ClassRegistry& registry) {
    registerProbe(registry);
    registry.add<Holder>("Holder").handler("Knock", &Holder::Knock);
}

// The fixture scene: a probe (which counts live behaviours) first, then `objects`.
std::pair<std::string, std::string> fixture(const std::string& objects) {
    // The probe takes index 0, so the first object a case passes in is found at /objects/1, the
    // index seen in most expected paths. The text is joined on after a comma, so it must hold at
    // least one object.
    return {"Fixture/scene.json", sceneFile("Fixture", R"({"name": "probe", "Probe": {}}, )" + objects)};
}

// One faulty set of content and what its error message must say.
struct LoaderCase {
    // Also becomes part of the test's name, so it must be unique in the table and made of letters
    // and digits.
    const char* name;
    // Pairs of a path and the text of the file at that path. Besides the scene, a case may add
    // included files, templates, pictures, sounds or clips.
    Files files;
    // Each fragment must occur somewhere in the message. Their order is not checked, nor is the
    // wording between them, so the message may gain text without breaking a case.
    std::vector<std::string> fragments;
};

// GoogleTest finds this function by argument-dependent lookup when it prints a parameter. Without
// it, a failure would show the raw bytes of the struct. It must stay in the same namespace as
// LoaderCase.
void PrintTo(const LoaderCase& c, std::ostream* out) { *out << c.name; }

const LoaderCase kCases[] = {
    {"MalformedJson",
     {{"Fixture/scene.json", "{\"scene\": \"Fixture\",\n  \"objects\": [\n    {\"name\": \"a\",, }\n  ]}\n"}},
     {"Fixture/scene.json: 3:18:", "malformed JSON"}},
    {"KeyWrittenTwice",
     {fixture(R"({"name": "twice", "image": {}, "image": {"raycastTarget": false}})")},
     {"Fixture/scene.json: /objects/1/image:", "the key \"image\" is written twice"}},
    {"KeyWrittenTwiceDeepInside",
     {fixture(R"({"name": "box", "children": [{"name": "a"}, {"name": "b", "text": {"text": "x", "text": "y"}}]})")},
     {"Fixture/scene.json: /objects/1/children/1/text/text:", "the key \"text\" is written twice"}},
    {"MalformedIncludedFile",
     {fixture(R"({"include": "rooms.json"})"), {"Fixture/rooms.json", "{\"objects\": [\n  {\"name\": }]}"}},
     {"Fixture/rooms.json: 2:12:", "malformed JSON"}},
    {"APictureFaultBeforeASceneFault",
     {fixture(R"({"name": "ghostly", "Ghost": {}})"), {"pictures/bad.json", R"({"sprites": {"dot": {"size": [0, 1]}}})"}},
     {"pictures/bad.json: /sprites/dot/size:", "width and height must be above 0"}},
    {"MalformedPlacement",
     {fixture(R"({"name": "tilted", "pos": [0, "up"]})")},
     {"Fixture/scene.json: /objects/1:", "object 'tilted'", "pos and size [x, y]"}},
    {"GridColumnsNotACount",
     {fixture(R"({"name": "bar", "gridLayout": {"columns": 1e12}})")},
     {"Fixture/scene.json: /objects/1/gridLayout:", "object 'bar'", "class 'GridLayout'", "columns must be a whole number"}},
    {"UnknownClass",
     {fixture(R"({"name": "ghostly", "Ghost": {}})")},
     {"Fixture/scene.json: /objects/1/Ghost:", "object 'ghostly'", "unknown component or class 'Ghost'"}},
    {"UnboundRequiredReference",
     {fixture(R"({"name": "holder", "Holder": {}})")},
     {"Fixture/scene.json: /objects/1/Holder:", "object 'holder'", "class 'Holder'", "field 'door'",
      "not set and no object is named after it"}},
    {"BindingToAMissingObject",
     {fixture(R"({"name": "holder", "Holder": {"door": "gate"}})")},
     {"Fixture/scene.json: /objects/1/Holder/door:", "object 'holder'", "class 'Holder'", "field 'door'", "no object named 'gate'"}},
    {"ButtonBoundToAMissingHandler",
     {fixture(R"({"name": "holder", "Holder": {}, "button": {"onClick": ["Holder.Open"]}}, {"name": "door"})")},
     {"Fixture/scene.json: /objects/1/button/onClick:", "object 'holder'", "class 'Button'", "field 'onClick'",
      "class 'Holder' has no handler 'Open'"}},
    {"NameNotUnique",
     {fixture(R"({"name": "holder", "Holder": {}},
                 {"name": "left", "children": [{"name": "door"}]}, {"name": "right", "children": [{"name": "door"}]})")},
     {"Fixture/scene.json: /objects/1/Holder:", "object 'holder'", "class 'Holder'", "field 'door'", "the name 'door' is not unique"}},
    {"UnknownField",
     {fixture(R"({"name": "pic", "image": {"colour": "#ffffff"}})")},
     {"Fixture/scene.json: /objects/1/image/colour:", "object 'pic'", "class 'Image'", "no field 'colour'"}},
    {"WrongValueShape",
     {fixture(R"({"name": "box", "children": [{"name": "pic", "image": {"raycastTarget": "yes"}}]})")},
     {"Fixture/scene.json: /objects/1/children/0/image/raycastTarget:", "object 'box/pic'", "class 'Image'",
      "field 'raycastTarget'", "expected a boolean, got a string"}},
    {"IncludeCycle",
     {fixture(R"({"include": "a.json"})"), {"Fixture/a.json", R"({"objects": [{"include": "b.json"}]})"},
      {"Fixture/b.json", R"({"objects": [{"name": "x"}, {"include": "a.json"}]})"}},
     {"Fixture/b.json: /objects/1:", "include cycle through Fixture/a.json"}},
    {"MissingInclude",
     {fixture(R"({"include": "rooms.json"})")},
     {"Fixture/scene.json: /objects/1:", "included file Fixture/rooms.json does not exist"}},
    {"TheFirstOfTwoFaultyIncludesComesFirst",
     {fixture(R"({"include": "a.json"}, {"include": "b.json"})"),
      {"Fixture/a.json", R"({"objects": [{"name": "fine"}, {"use": "arrow", "name": "toRoom2"}]})"},
      {"Fixture/b.json", "{\"objects\": [\n  {\"name\": }]}"}},
     {"Fixture/a.json: /objects/1:", "unknown template 'arrow'"}},
    {"AnObjectFaultBeforeAFaultyInclude",
     {fixture(R"({"use": "arrow", "name": "toRoom2"}, {"include": "a.json"})"),
      {"Fixture/a.json", "{\"objects\": [\n  {\"name\": }]}"}},
     {"Fixture/scene.json: /objects/1:", "unknown template 'arrow'"}},
    {"AFaultyIncludeBeforeAnObjectFault",
     {fixture(R"({"include": "a.json"}, {"use": "arrow", "name": "toRoom2"})"),
      {"Fixture/a.json", R"({"objects": [{"include": "a.json"}]})"}},
     {"Fixture/a.json: /objects/0:", "include cycle through Fixture/a.json"}},
    {"APictureFaultBeforeALaterPictureFileFault",
     {fixture(R"({"name": "a"})"), {"pictures/a.json", R"({"sprites": {"dot": {"size": [0, 1]}}})"},
      {"pictures/b.json", "{\"sprites\": }"}},
     {"pictures/a.json: /sprites/dot/size:", "width and height must be above 0"}},
    {"APictureFaultBeforeASoundFault",
     {fixture(R"({"name": "a"})"), {"pictures/a.json", R"({"sprites": {"dot": {"size": [0, 1]}}})"}, {"sounds.json", "{\"Beep\": }"}},
     {"pictures/a.json: /sprites/dot/size:", "width and height must be above 0"}},
    {"ASoundFaultBeforeAClipFault",
     {fixture(R"({"name": "a"})"), {"sounds.json", "{\"Beep\": }"}, {"clips/bad.json", "{\"clips\": }"}},
     {"sounds.json: 1:10:", "malformed JSON"}},
    {"ASpriteDefinedAgainIsNamedBeforeItsOwnFault",
     {fixture(R"({"name": "a"})"), {"pictures/a.json", R"({"sprites": {"dot": {"size": [1, 1]}}})"},
      {"pictures/b.json", R"({"sprites": {"ring": {"size": [1, 1]}, "dot": {"size": [0, 1]}}})"}},
     {"pictures/b.json: /sprites/dot:", "sprite \"dot\" is already defined in pictures/a.json"}},
    {"UnknownTemplate",
     {fixture(R"({"use": "arrow", "name": "toRoom2"})")},
     {"Fixture/scene.json: /objects/1:", "unknown template 'arrow'"}},
    {"MissingTemplateArgument",
     {fixture(R"({"use": "arrow", "name": "toRoom2"})"),
      {"templates/arrows.json", R"({"templates": {"arrow": {"params": {"to": null}, "object": {"Holder": {"door": "$to"}}}}})"}},
     {"Fixture/scene.json: /objects/1:", "template 'arrow' needs the argument 'to'"}},
    {"UnknownSprite",
     {fixture(R"({"name": "pic", "image": {"sprite": "lemon"}})")},
     {"Fixture/scene.json: /objects/1/image/sprite:", "object 'pic'", "class 'Image'", "field 'sprite'", "unknown sprite 'lemon'"}},
    {"UnknownClip",
     {fixture(R"({"name": "tray", "clipAnimation": {"clips": ["melt"]}})")},
     {"Fixture/scene.json: /objects/1/clipAnimation/clips:", "object 'tray'", "class 'ClipAnimation'", "field 'clips'",
      "unknown clip 'melt'"}},
    {"UnknownSoundClip",
     {fixture(R"({"name": "speaker", "soundSource": [{"clip": "Beep"}, {"clip": "Gong"}]})")},
     {"Fixture/scene.json: /objects/1/soundSource/1/clip:", "object 'speaker'", "class 'SoundSource'", "field 'clip'",
      "unknown sound clip 'Gong'"}},
    {"LabelInOneLanguage",
     {fixture(R"({"name": "door", "button": {}, "label": {"en": "Door"}})")},
     {"Fixture/scene.json: /objects/1/label:", "object 'door'", "class 'Label'", "needs both \"en\" and \"ja\""}},
    {"ControlWhoseNameReadsAsNothing",
     {fixture(R"({"name": "__", "button": {}})")},
     {"Fixture/scene.json: /objects/1/button:", "object '__'", "a control needs a label"}},
    {"UnknownKeyShortcut",
     {fixture(R"({"name": "door", "button": {}, "keyShortcut": {"key": "F1"}})")},
     {"Fixture/scene.json: /objects/1/keyShortcut:", "object 'door'", "Escape, Menu, Left, Right or Back, not 'F1'"}},
    {"NestedTooDeep",
     {fixture(R"({"name": "deep", "tag": )" + std::string(300, '[') + std::string(300, ']') + "}")},
     {"Fixture/scene.json: 1:", "arrays and objects nest deeper than 256 levels"}},
    {"NumberTooLargeForADouble",
     {fixture(R"({"name": "far", "pos": [1e400, 0]})")},
     {"Fixture/scene.json: 1:", "the number 1e400 is too large"}},
    {"ButtonTooTallForAnyCanvas",
     {fixture(R"({"name": "tall", "size": [200, 4294967296], "button": {}})")},
     {"Fixture/scene.json: /objects/1:", "object 'tall'", "pos and size [x, y] within 10000 either way"}},
    {"PositionFarOffTheCanvas",
     {fixture(R"({"name": "away", "pos": [-20000, 0]})")},
     {"Fixture/scene.json: /objects/1:", "object 'away'", "within 10000 either way"}},
    {"ClipPositionFarOffTheCanvas",
     {fixture(R"({"name": "tray", "clipAnimation": {"clips": ["slide"]}})"),
      {"clips/far.json", R"({"clips": {"slide": {"tracks": [{"target": "", "position": [[0, [0, 0]], [1, [0, 4294967296]]]}]}}})"}},
     {"clips/far.json: /clips/slide/tracks/0/position/1:", "within 10000 either way"}},
    {"FontSizeBeyondTheCanvas",
     {fixture(R"({"name": "huge", "text": {"text": "x", "fontSize": 1e12}})")},
     {"Fixture/scene.json: /objects/1/text:", "'huge'", "fontSize must be above 0 and at most 1920"}},
    {"SceneNamedOtherThanItsFolder",
     {{"Fixture/scene.json", sceneFile("Fixtures", R"({"name": "a"})")}},
     {"Fixture/scene.json: /scene:", "the scene is named \"Fixtures\" but its folder \"Fixture\""}},
};

// Carries no state of its own; each case builds a fresh world in the test body.
class LoaderError : public ::testing::TestWithParam<LoaderCase> {};

// Everything is checked after the exception has been caught, while a world that was built is still
// alive. The checks therefore see what the failed load itself cleaned up, not what the end of the
// test would destroy.
TEST_P(LoaderError, RejectsTheSceneWithOneMessageAndLeavesNothingBehind) {
    const LoaderCase& c = GetParam();
    // Declared outside the try block so that it can be inspected afterwards. It stays null when
    // the constructor itself throws.
    std::unique_ptr<World> world;
    std::string message;
    try {
        // Both steps stand inside the try block, because a fault may surface while the world is
        // being set up or when the scene is loaded, and a case does not say which.
        world = std::make_unique<World>(c.files, registerClasses);
        world->load("Fixture");
    } catch (const ContentError& e) {
        // Copied into a string that outlives the exception. Other exception types are not caught
        // here, so they fail the test instead of passing as a content error.
        message = e.what();
    }
    // An empty message means that nothing was thrown. The assertion ends the test there, as the
    // remaining checks would have no message to examine.
    ASSERT_FALSE(message.empty()) << "the scene loaded";
    for (const std::string& fragment : c.fragments) EXPECT_THAT(message, HasSubstr(fragment));
    EXPECT_EQ(message.find('\n'), std::string::npos) << "one line";
    // The probe precedes the faulty object in the fixture scene, so one left alive would show that
    // part of the scene survived. The count spans the whole process: a probe leaked by an earlier
    // case in the same run would be caught here as well.
    EXPECT_EQ(Probe::alive(), 0) << "a half-built scene survived";
    // With no world there is no runtime to ask. Otherwise the failed load must not have left a
    // current scene.
    if (world) {
        EXPECT_EQ(world->runtime().scene(), nullptr);
    }
}

// Names each test after its case, for example one ending in "/MalformedJson", instead of after its
// index. A single case can then be picked with a filter, and inserting one in the table does not
// rename the others.
INSTANTIATE_TEST_SUITE_P(Cases, LoaderError, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sv::test
