/*
 * Keeps named templates read from JSON and turns a use of one into a plain object. load adds a
 * file's templates to one map, and checkCycles searches that map for templates that lead back to
 * themselves. instantiate copies a template's object through substitute, which asks Arguments for
 * the values, and then lays the use's own keys over the copy. The cost of the copy is added to
 * made, which the caller holds against its limit. A use nested in the result is left as it is, for
 * the caller to expand.
 */
#include "platform/content/TemplateLibrary.h"

#include <algorithm>
#include <functional>
#include <string_view>

#include "platform/content/ContentError.h"

namespace sv {

namespace {

// A use's arguments, looked up where they were written: those given ("with"), else the
// template's defaults, and "$name" the name given at the use. Only what a template uses is
// copied, once for each place it is used.
class Arguments {
public:
    // Holds references only, so the use and the template must stay unchanged until substitution
    // has ended.
    Arguments(const Json& given, const Json& defaults, const Json& use) : given_(given), defaults_(defaults), use_(use) {}

    // Null where there is no such parameter.
    const Json* find(const std::string& param) const {
        // The use's own "name" wins over an argument called "name"; without one, the parameter is
        // looked up like the others.
        if (param == "name")
            if (const auto it = use_.find("name"); it != use_.end()) return &*it;
        // A null given in "with" is returned as a value, whereas a null default counts as no
        // value.
        if (const auto it = given_.find(param); it != given_.end()) return &*it;
        if (const auto it = defaults_.find(param); it != defaults_.end() && !it->is_null()) return &*it;
        return nullptr;
    }

private:
    const Json& given_;
    const Json& defaults_;
    const Json& use_;
};

// Serves "${param}" inside a longer text: 3 gives "3", 0.5 gives "0.5", and true, null, arrays and
// objects throw.
std::string argumentText(const Json& value, const std::string& param, const std::string& file, const std::string& pointer) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return std::to_string(value.get<long long>());
    if (value.is_number()) return value.dump();
    throw ContentError(file, pointer, "argument '" + param + "' is used inside a text but is not a string or number");
}

// Also throws for "$name" when the use has no name and no argument or default supplies one.
const Json& argument(const Arguments& args, const std::string& param, const std::string& file, const std::string& pointer) {
    const Json* value = args.find(param);
    if (!value) throw ContentError(file, pointer, "the template has no parameter '" + param + "'");
    return *value;
}

// Objects are filled in place, with room for the keys a use adds: a key an object holds
// is constant, so each time its members grew they were all copied.
// A copy's cost as a use's budget counts it: about what its values take in memory, and the
// bytes of its texts.
constexpr std::size_t kValueCost = 48;

// Counts nested values too: ["ab", 1] costs 48 for the array, 48 + 2 for the text and 48 for the
// number, 146 in all.
std::size_t costOf(const Json& value) {
    if (value.is_string()) return kValueCost + value.get_ref<const std::string&>().size();
    std::size_t cost = kValueCost;
    if (value.is_structured())
        for (const auto& item : value) cost += costOf(item);
    return cost;
}

// Argument values go in as they are; a '$' inside one is not replaced in turn. room is spare space
// for members of the outermost object, so the nested calls pass 0. made is added to and never
// reset here.
Json substitute(const Json& node, const Arguments& args, std::size_t room, const std::string& file, const std::string& pointer,
                std::size_t& made) {
    made += kValueCost;
    if (node.is_string()) {
        const std::string& s = node.get_ref<const std::string&>();
        made += s.size();
        if (s.find('$') == std::string::npos) return node;
        // A text that is just "$param" becomes the argument itself, so a number or an array keeps
        // its type. A lone "$", or a '$' further on without '{', falls to the loop below and is
        // kept as written.
        if (s.size() > 1 && s[0] == '$' && s[1] != '{') {
            const Json& value = argument(args, s.substr(1), file, pointer);
            // "$color" with the argument "red" adds 48 + 6 for the text and 48 + 3 for the value,
            // 105 in all.
            made += costOf(value);
            return value;
        }
        std::string out;
        for (std::size_t i = 0; i < s.size();) {
            if (s.compare(i, 2, "${") == 0) {
                const auto end = s.find('}', i);
                if (end == std::string::npos) throw ContentError(file, pointer, "unclosed ${ in \"" + s + "\"");
                // In "${ab}" i is 0 and end is 4, so the name is the 2 characters from position 2.
                const std::string param = s.substr(i + 2, end - i - 2);
                out += argumentText(argument(args, param, file, pointer), param, file, pointer);
                // Tested after each replacement, so many uses of a long argument in one text stop
                // soon after the limit is passed.
                if (out.size() > kMaxContentTextBytes)
                    throw ContentError(file, pointer, "the text made from \"" + s.substr(0, 40) + "\" is longer than " +
                                                          std::to_string(kMaxContentTextBytes) + " bytes");
                i = end + 1;
            } else {
                out += s[i++];
            }
        }
        // "${a}px" with 12 becomes "12px" and adds 48 + 6 + 4.
        made += out.size();
        return out;
    }
    if (node.is_array()) {
        Json out(Json::value_t::array);
        auto& items = out.get_ref<Json::array_t&>();
        items.reserve(node.size());
        for (const auto& item : node) items.push_back(substitute(item, args, 0, file, pointer, made));
        return out;
    }
    if (node.is_object()) {
        Json out(Json::value_t::object);
        auto& members = out.get_ref<Json::object_t&>();
        members.reserve(node.size() + room);
        // Keys are copied as written, without replacing a '$' in them. They come from one object
        // and so are distinct, which lets emplace_back append them without a search.
        for (const auto& [key, value] : node.items()) members.emplace_back(key, substitute(value, args, 0, file, pointer, made));
        return out;
    }
    return node;
}

}  // namespace

// A throw part way leaves the templates already read in the map.
void TemplateLibrary::load(const Json& root, const std::string& file) {
    requireObject(root, file, "");
    rejectUnknownKeys(root, {"templates"}, file, "", "(expected \"templates\")");
    const Json& all = requireObject(memberOrNull(root, "templates"), file, "/templates");
    for (const auto& [name, def] : all.items()) {
        const std::string at = pointerJoin("/templates", name);
        requireObject(def, file, at);
        rejectUnknownKeys(def, {"params", "object"}, file, at, "(expected \"params\" or \"object\")");
        if (!def.contains("object")) throw ContentError(file, at, "a template needs an \"object\"");
        // The map is shared by all loads, so a name taken by an earlier file is refused too.
        if (templates_.count(name)) throw ContentError(file, at, "template '" + name + "' is defined twice");
        const Json params = def.contains("params") ? requireObject(def["params"], file, pointerJoin(at, "params")) : Json::object();
        // The file name is kept for checkCycles, which reports a cycle after the JSON has been
        // read.
        templates_[name] = Template{params, requireObject(def["object"], file, pointerJoin(at, "object")), file};
    }
}

namespace {

// The templates a template's object uses, written in it (not those an argument may bring).
void usesIn(const Json& node, std::vector<std::string>& out) {
    // Finds a "use" at any depth, also inside "with" or "children".
    if (node.is_object())
        if (const auto it = node.find("use"); it != node.end() && it->is_string()) out.push_back(it->get<std::string>());
    if (node.is_structured())
        for (const auto& item : node) usesIn(item, out);
}

}  // namespace

// Walks depth first through the templates loaded so far. OnPath marks those on the chain being
// followed, Done those whose uses have all been followed without meeting a cycle.
void TemplateLibrary::checkCycles() const {
    enum class Mark { Unseen, OnPath, Done };
    std::map<std::string_view, Mark> marks;
    std::vector<std::string> path;
    std::function<void(const std::string&)> visit = [&](const std::string& name) {
        const auto it = templates_.find(name);
        if (it == templates_.end()) return;  // an unknown template is reported where it is used
        // The key views the map's own string, because name may belong to a uses vector that ends
        // before marks does.
        Mark& mark = marks[it->first];
        // If A uses B and C, and both use D, the second visit to D ends here.
        if (mark == Mark::Done) return;
        if (mark == Mark::OnPath) {
            // The path may begin before the cycle. With A, B, C on it and C using B, the message
            // starts at B and reads 'B' → 'C' → 'B', leaving A out.
            const auto from = std::find(path.begin(), path.end(), name);
            std::string chain;
            for (auto step = from; step != path.end(); ++step) chain += "'" + *step + "' → ";
            const Template& first = templates_.find(*from)->second;
            throw ContentError(first.file, pointerJoin(pointerJoin("/templates", *from), "object"),
                               "templates use each other in a cycle: " + chain + "'" + name + "'");
        }
        mark = Mark::OnPath;
        path.push_back(name);
        std::vector<std::string> uses;
        usesIn(it->second.object, uses);
        for (const auto& used : uses) visit(used);
        path.pop_back();
        marks[it->first] = Mark::Done;
    };
    for (const auto& [name, t] : templates_) visit(name);
}

// Checks the arguments, then substitutes, then empties the use, whose values are moved into the
// result.
Json TemplateLibrary::instantiate(Json&& use, const std::string& file, const std::string& pointer, std::size_t& made) const {
    const std::string name = use["use"].is_string() ? use["use"].get<std::string>() : "";
    const auto it = templates_.find(name);
    if (it == templates_.end()) throw ContentError(file, pointer, "unknown template '" + name + "'");
    const Template& t = it->second;

    const Json nothing;  // null: no members
    const auto with = use.find("with");
    // given points into use, so nothing may be moved out of use until substitute has returned.
    const Json& given = with == use.end() ? nothing : requireObject(*with, file, pointerJoin(pointer, "with"));
    // A misspelled argument would otherwise be dropped and the default used in silence.
    for (const auto& [param, value] : given.items())
        if (!t.params.contains(param)) throw ContentError(file, pointerJoin(pointer, "with"), "template '" + name + "' has no parameter '" + param + "'");
    // A null default marks a parameter that must be given; an explicit null in "with" satisfies
    // it.
    for (const auto& [param, fallback] : t.params.items())
        if (fallback.is_null() && !given.contains(param))
            throw ContentError(file, pointer, "template '" + name + "' needs the argument '" + param + "'");

    // The use's own keys (moved: a use may hold a whole tree of children), and where the
    // scene reader notes the object was written.
    Json object = substitute(t.object, Arguments(given, t.params, use), use.size() + 1, file, pointer, made);
    // A key of the use replaces the template's value whole, without merging: its "image" drops the
    // fields of the template's "image". "use" and "with" are left out, so where the result holds
    // them they are the template's own and name the next template to expand.
    for (auto& [key, value] : use.get_ref<Json::object_t&>())
        if (key != "use" && key != "with") object[key] = std::move(value);
    return object;
}

}  // namespace sv
