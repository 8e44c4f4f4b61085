#pragma once

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/ui/ListView.h"
#include "model/ListItems.h"
#include "view/home/social/PreloadTips.h"

/// Shows one of the player's server lists in a list view, ten rows at a time: a pull beyond the bottom end brings the
/// next ten. The rows are always the first entries of the list, so their number is also the index of the next entry to
/// build. A screen holds it as a member, and takes an entry out of the player's list before it removes the row.
template <typename Item>
class PagedList {
public:
    using Entry = engine::RefPtr<Item>;
    static constexpr int kPageSize = 10;

    struct Setup {
        engine::ListView* view = nullptr;
        const engine::Widget* rowTemplate = nullptr;
        const ItemList<Item>* source = nullptr;
        PreloadTips* spinner = nullptr;
        /// Shown when the list turns out to have no entries; optional.
        engine::Widget* emptyNote = nullptr;
        /// Fills a new row; places count from 1.
        std::function<void(engine::Widget* row, const Entry& entry, int place)> fillRow;
        /// Shown until the first page is asked for, which is never when the server does not answer; optional.
        engine::Widget* waitingNote = nullptr;
    };

    PagedList() = default;
    PagedList(const PagedList&) = delete;

    void attach(Setup setup) {
        m_setup = std::move(setup);
        view()->setOnScroll([this](engine::ScrollEvent event) { onScroll(event); });
    }

    engine::ListView* view() const { return m_setup.view; }
    int countRows() const { return view()->countItems(); }
    bool hasMore() const { return countRows() < std::ssize(*m_setup.source); }

    bool isVisible() const { return view()->isVisible(); }
    void setVisible(bool visible) {
        view()->setVisible(visible);
        refreshNotes();
    }

    void addPage() {
        for (int built = 0; built < kPageSize && hasMore(); ++built) {
            const Entry entry = (*m_setup.source)[countRows()];
            engine::Widget* row = view()->addCloneOf(m_setup.rowTemplate);
            row->setUserObject(entry);
            m_setup.fillRow(row, entry, countRows());
        }
        m_started = true;
        refreshNotes();
    }

    /// Starts again with the first page, and stays scrolled as far as that page allows.
    void rebuild() {
        const float offset = view()->getOffset();
        view()->removeAllItems();
        addPage();
        view()->jumpTo(offset);
    }

    /// Removes the first row whose entry matches, if one has been built.
    template <typename Predicate>
    void removeRow(Predicate matches) {
        const auto rows = view()->getItems();
        const auto row = std::ranges::find_if(rows, [&matches](const engine::Widget* candidate) {
            return matches(static_cast<const Item&>(*candidate->getUserObject()));
        });
        if (row == rows.end()) return;
        view()->removeItem(*row);
        // Nobody would think of pulling a list that no longer fills its view.
        if (view()->getScrollRange() <= 0) addPage();
    }

    /// Calls `show(row, place)` for every row.
    template <typename Show>
    void renumber(Show show) const {
        for (int index = 0; index < countRows(); ++index) show(view()->getItem(index), index + 1);
    }

private:
    static constexpr float kSpinnerPull = 3;

    void onScroll(engine::ScrollEvent event) {
        if (!m_started) return;
        if (event == engine::ScrollEvent::kScrolling) {
            m_setup.spinner->show(hasMore() && view()->getPullBeyondEnd() > kSpinnerPull);
        } else if (event == engine::ScrollEvent::kBounceEnd) {
            addPage();
            m_setup.spinner->show(false);
        }
    }

    void refreshNotes() {
        if (m_setup.emptyNote) m_setup.emptyNote->setVisible(m_started && isVisible() && countRows() == 0);
        if (m_setup.waitingNote) m_setup.waitingNote->setVisible(!m_started && isVisible());
    }

    Setup m_setup;
    /// Until the screen asks for the first page, the player's list may be left over from an earlier visit.
    bool m_started = false;
};
