#pragma once
// What play changes in a component and a kept session brings back. A component hands each
// of its values to a LiveState by name; the same walk writes the values out (the session
// being kept) or reads them back in (the session being brought back), so a value is named
// once. Components give their content fields by default (Component::visitLiveState); a
// behaviour adds the plain members its handlers change.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Geometry.h"

namespace sv {

struct Picture;

class LiveState {
public:
    virtual ~LiveState() = default;
    virtual void value(std::string_view key, bool& v) = 0;
    virtual void value(std::string_view key, float& v) = 0;
    virtual void value(std::string_view key, std::int32_t& v) = 0;
    virtual void value(std::string_view key, std::string& v) = 0;
    virtual void value(std::string_view key, Color& v) = 0;
    virtual void value(std::string_view key, Vec2& v) = 0;
    virtual void value(std::string_view key, std::vector<std::string>& v) = 0;
    virtual void value(std::string_view key, std::vector<std::int32_t>& v) = 0;
    virtual void value(std::string_view key, const Picture*& v) = 0;
};

}  // namespace sv
