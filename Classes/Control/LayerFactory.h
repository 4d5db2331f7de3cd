#pragma once

#include "Classes/Core/BaseClass/View/BaseWidgetLayer.h"
#include "Classes/Core/LayerTag.h"

#include <typeinfo>

namespace ZQ_Game {

/// Builds the layers. One table gives each class its layout, z-order and tag, and says how it appears.
/// A layer comes autoreleased and not yet on the stage; null when it is unknown or its init fails.
namespace LayerFactory {

BaseLayer* create(const std::type_info& type, LayerDelegate* delegate, int extension, ePopupDialogType popup);
BaseLayer* create(eLayerTag tag, LayerDelegate* delegate, int extension = NO_PARAM);
/// By the class's name without its namespace, such as "UI_Store". For tools.
BaseLayer* create(std::string_view className, LayerDelegate* delegate, int extension = NO_PARAM);

} // namespace LayerFactory

/// Gives a layer class its `create`: `class UI_Store final : public Screen<UI_Store>`.
template <class T, class Base = BaseWidgetLayer>
class Screen : public Base
{
public:
    static T* create(LayerDelegate* delegate, int extension = NO_PARAM, ePopupDialogType popup = POPUP_SCALE)
    {
        return static_cast<T*>(LayerFactory::create(typeid(T), delegate, extension, popup));
    }
};

} // namespace ZQ_Game
