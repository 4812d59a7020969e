/*
 * Reaches the engine through one chain, object to scene to runtime to services, so these calls
 * need object_ set; the constructor leaves it null.
 */
#include "platform/core/Component.h"

#include "platform/core/Field.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Services.h"

namespace sv {

Component::~Component() = default;

// Goes in registration order; an override that adds plain members must call this too, or the
// fields are not visited.
void Component::visitLiveState(LiveState& state) {
    for (FieldBase* field : fields_) field->visitLive(state);
}

Scene& Component::scene() const { return object_->scene(); }
Runtime& Component::runtime() const { return scene().runtime(); }
Services& Component::services() const { return runtime().services(); }
Log& Component::log() const { return services().log; }
float Component::time() const { return static_cast<float>(runtime().time()); }

void Component::start(Task task) { scene().scheduler().start(*this, std::move(task)); }

}  // namespace sv
