#include "platform/content/TemplateLibrary.h"

#include "platform/content/ContentError.h"

namespace sv {

namespace {

std::string argumentText(const Json& value, const std::string& param, const std::string& file, const std::string& pointer) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return std::to_string(value.get<long long>());
    if (value.is_number()) return value.dump();
    throw ContentError(file, pointer, "argument '" + param + "' is used inside a text but is not a string or number");
}

// Objects are filled in place, with room for the keys a use adds: a key an object holds
// is constant, so each time its members grew they were all copied.
Json substitute(const Json& node, const Json& args, std::size_t room, const std::string& file, const std::string& pointer) {
    if (node.is_string()) {
        const std::string& s = node.get_ref<const std::string&>();
        if (s.find('$') == std::string::npos) return node;
        if (s.size() > 1 && s[0] == '$' && s[1] != '{') {
            const std::string param = s.substr(1);
            if (!args.contains(param)) throw ContentError(file, pointer, "the template has no parameter '" + param + "'");
            return args[param];
        }
        std::string out;
        for (std::size_t i = 0; i < s.size();) {
            if (s.compare(i, 2, "${") == 0) {
                const auto end = s.find('}', i);
                if (end == std::string::npos) throw ContentError(file, pointer, "unclosed ${ in \"" + s + "\"");
                const std::string param = s.substr(i + 2, end - i - 2);
                if (!args.contains(param)) throw ContentError(file, pointer, "the template has no parameter '" + param + "'");
                out += argumentText(args[param], param, file, pointer);
                i = end + 1;
            } else {
                out += s[i++];
            }
        }
        return out;
    }
    if (node.is_array()) {
        Json out = Json::array();
        auto& items = out.get_ref<Json::array_t&>();
        items.reserve(node.size());
        for (const auto& item : node) items.push_back(substitute(item, args, 0, file, pointer));
        return out;
    }
    if (node.is_object()) {
        Json out = Json::object();
        auto& members = out.get_ref<Json::object_t&>();
        members.reserve(node.size() + room);
        for (const auto& [key, value] : node.items()) members.emplace_back(key, substitute(value, args, 0, file, pointer));
        return out;
    }
    return node;
}

}  // namespace

void TemplateLibrary::load(const Json& root, const std::string& file) {
    requireObject(root, file, "");
    rejectUnknownKeys(root, {"templates"}, file, "", "(expected \"templates\")");
    const Json& all = requireObject(memberOrNull(root, "templates"), file, "/templates");
    for (const auto& [name, def] : all.items()) {
        const std::string at = pointerJoin("/templates", name);
        requireObject(def, file, at);
        rejectUnknownKeys(def, {"params", "object"}, file, at, "(expected \"params\" or \"object\")");
        if (!def.contains("object")) throw ContentError(file, at, "a template needs an \"object\"");
        if (templates_.count(name)) throw ContentError(file, at, "template '" + name + "' is defined twice");
        const Json params = def.contains("params") ? requireObject(def["params"], file, pointerJoin(at, "params")) : Json::object();
        templates_[name] = Template{params, requireObject(def["object"], file, pointerJoin(at, "object"))};
    }
}

Json TemplateLibrary::instantiate(Json&& use, const std::string& file, const std::string& pointer) const {
    const std::string name = use["use"].is_string() ? use["use"].get<std::string>() : "";
    const auto it = templates_.find(name);
    if (it == templates_.end()) throw ContentError(file, pointer, "unknown template '" + name + "'");
    const Template& t = it->second;

    Json given = Json::object();
    if (const auto with = use.find("with"); with != use.end()) given = std::move(*with);
    requireObject(given, file, pointerJoin(pointer, "with"));
    for (const auto& [param, value] : given.items())
        if (!t.params.contains(param)) throw ContentError(file, pointerJoin(pointer, "with"), "template '" + name + "' has no parameter '" + param + "'");
    Json args = Json::object();
    for (const auto& [param, fallback] : t.params.items()) {
        if (const auto argument = given.find(param); argument != given.end()) args[param] = std::move(*argument);
        else if (!fallback.is_null()) args[param] = fallback;
        else throw ContentError(file, pointer, "template '" + name + "' needs the argument '" + param + "'");
    }
    if (use.contains("name")) args["name"] = use["name"];

    // The use's own keys (moved: a use may hold a whole tree of children), and where the
    // scene reader notes the object was written.
    Json object = substitute(t.object, args, use.size() + 1, file, pointer);
    for (auto& [key, value] : use.get_ref<Json::object_t&>())
        if (key != "use" && key != "with") object[key] = std::move(value);
    return object;
}

}  // namespace sv
