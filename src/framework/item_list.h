#pragma once

#include <functional>
#include <vector>

#include "engine/draw/picture.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"

namespace hx {

class ScrollView;

struct Item {
    Picture Image;
    std::function<void()> PreviewAction;
    std::function<void()> EnterAction;
};

// A row of pictures to pick from: a first tap previews an entry and a second enters it. It starts hidden.
class ItemList : public Component {
public:
    // An ItemButton with an Image, and a child "select" that marks the focus.
    Template ItemButtonTemplate;
    Ref<hx::ScrollView> ScrollView;
    Ref<Object> Content;
    Ref<Button> CancelButton;
    // Entries can be dragged to another place after a long press.
    bool canSort = false;

    void Add(Item item, bool selected);
    void Show();
    void ChangeSelectMark() const;
    void Scroll(float value) const { Content->position.x -= value; }
    void Clear();
    void Close() const { object().Destroy(); }

private:
    void OnCreate() override { object().SetActive(false); }
    void OnStart() override;

    void Choose(int index, const Item& item);

    int _focusingIndex = -1;
    std::vector<Ref<Object>> selectMarks;
};

// An entry of an ItemList. A drag on it scrolls the list, or after a long press moves the entry.
class ItemButton : public Button, public DragHandler {
public:
    Ref<ItemList> Itemlist;

    void OnPress(const PointerEvent& event) override;
    void OnClick(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    bool IsHeldForSorting() const;

    float _beginHoldtime = 0;
    bool _isSorting = false;
    float dragged = 0;
    int baseIndex = 0;
};

}  // namespace hx
