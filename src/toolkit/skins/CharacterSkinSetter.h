#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Node.h"

namespace DiZador {

/// The source of the chosen skin of one kind.
class ISkinController {
public:
    using SkinHandler = std::function<void(std::int64_t id)>;

    virtual ~ISkinController() = default;
    /// `action` is called at each activation, for as long as its owner lives.
    virtual void Subscribe(Engine::Object& owner, SkinHandler action) = 0;
    virtual void Unsubscribe(const Engine::Object& owner) = 0;
    virtual void InvokeSkinActivated(std::int64_t id) = 0;
    virtual std::int64_t GetSkinId() = 0;
};

class ISkinSettable {
public:
    virtual ~ISkinSettable() = default;
    virtual void SetSkin(std::int64_t id) = 0;
};

/// Makes `skin` follow a skin controller from its first frame on. If either does not implement its
/// interface by then, the setter stays unbound for good.
class CharacterSkinSetter : public Engine::Component {
public:
    Engine::Ref<Engine::Component> skin;

    void SetSkin(std::int64_t id);

protected:
    /// The `ISkinController` to follow; a derived setter says which.
    virtual Engine::Object* controller() const { return nullptr; }

    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    Engine::Ref<ISkinSettable> skinSettable_;
    Engine::Ref<ISkinController> skinController_;
};

}  // namespace DiZador
