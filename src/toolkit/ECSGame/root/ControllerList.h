#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "toolkit/Prelude.h"

namespace VelmarTools::ECSGame {

class Controller;

/// Makes and owns a game's controllers. The order of adding holds wherever the controllers'
/// ordering declarations leave it open.
class ControllerList {
public:
    ControllerList();
    ControllerList(const ControllerList&) = delete;
    ~ControllerList();

    template <class T>
    T& Add() {
        auto controller = std::make_unique<T>();
        T& added = *controller;
        Adopt(std::move(controller));
        return added;
    }
    /// Adds a controller of exactly the field's class, and fills the field.
    template <class T>
    void Add(Ref<T>& field) {
        field = Add<T>();
    }

    /// Throws `std::logic_error` when the declarations form a cycle.
    std::vector<Controller*> InUpdateOrder() const;

private:
    void Adopt(std::unique_ptr<Controller> controller);

    std::vector<std::unique_ptr<Controller>> controllers_;
};

}  // namespace VelmarTools::ECSGame
