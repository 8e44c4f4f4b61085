#pragma once

#include "engine/ui/ScrollView.h"

namespace engine {

/// A scroll view that lines its rows up, top to bottom or left to right, centred across. It lays them out again at
/// once on every insert and removal, also from inside a row's handler.
class ListView : public ScrollView {
public:
    void addItem(Widget* row) override { insertItem(row, countItems()); }
    void insertItem(Widget* row, int index);
    /// Adds a visible clone of the template and hands it back.
    Widget* addCloneOf(const Widget* rowTemplate);
    /// A row that is not in the list, or an index outside it, does nothing.
    void removeItem(Widget* row);
    void removeItemAt(int index) { removeItem(getItem(index)); }
    virtual void removeAllItems();

    std::vector<Widget*> getItems() const override { return {m_rows.begin(), m_rows.end()}; }
    int countItems() const { return static_cast<int>(m_rows.size()); }
    /// Null outside the list.
    Widget* getItem(int index) const;
    /// -1 for a widget that is no row.
    int indexOf(const Widget* row) const;

    float getGap() const { return m_gap; }
    void setGap(float gap);
    /// Call after a row has changed its size.
    void layOutItems();

protected:
    void copyListTo(ListView& copy) const;
    RefPtr<Widget> copyKind() const override;
    void onContentSizeChanged() override;
    /// The room that a row takes along the list.
    virtual float lengthOf(const Widget& row) const;

private:
    std::vector<RefPtr<Widget>> m_rows;
    float m_gap = 0;
};

}  // namespace engine
