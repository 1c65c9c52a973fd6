/*
 * Shows a long list with few cell objects by turning the scroll position into a range of rows.
 * ReloadData has to run first: it asks the data source for the row lengths and builds the starts_
 * table that lookup, placement and jumps read. After that LateUpdate advances a running jump and
 * calls RefreshActiveCells, which pools the cells that left the range and asks the source for the
 * rows that came in. The source is expected to call back into DequeueCell for those, so pooled
 * cells are used before new ones are made.
 */
#include "engine/ui/RecyclingListView.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine::ui {

// Changing the source leaves the current rows alone until ReloadData is called.
void RecyclingListView::SetDataSource(Component* source) {
  assert(!source || dynamic_cast<IListDataSource*>(source));
  source_ = source;
}

IListDataSource* RecyclingListView::source() const { return dynamic_cast<IListDataSource*>(source_.get()); }

ScrollRect& RecyclingListView::scroller() const {
  auto* s = gameObject().GetComponent<ScrollRect>();
  assert(s && "a recycling list needs a ScrollRect on its object");
  return *s;
}

int RecyclingListView::axis() const { return scroller().vertical ? 1 : 0; }

float RecyclingListView::viewSize() const {
  ScrollRect& s = scroller();
  const RectTransform& v = s.viewport.get() ? *s.viewport.get() : RectOf(gameObject());
  const Rect r = v.rect();
  return axis() == 1 ? r.height : r.width;
}

float RecyclingListView::scrollPosition() const {
  RectTransform* c = scroller().content.get();
  if (!c) return 0;
  // Scrolling on moves vertical content up (positive y) but horizontal content left (negative x),
  // so the sign is flipped to make both count up from 0.
  return axis() == 1 ? c->anchoredPosition().y : -c->anchoredPosition().x;
}

float RecyclingListView::scrollSize() const { return std::max(0.0f, contentSize_ - viewSize()); }

void RecyclingListView::SetScrollPosition(float units) {
  RectTransform* c = scroller().content.get();
  if (!c) return;
  Vec2 p = c->anchoredPosition();
  if (axis() == 1) p.y = units; else p.x = -units;
  c->SetAnchoredPosition(p);
  scroller().StopMovement();
}

float RecyclingListView::GetCellStart(int index) const {
  if (index < 0 || index >= numberOfCells()) return 0;
  return starts_[static_cast<std::size_t>(index)];
}

CellView* RecyclingListView::GetCellViewAtDataIndex(int index) const {
  auto it = active_.find(index);
  return it == active_.end() ? nullptr : it->second.get();
}

void RecyclingListView::ReloadData() {
  // Read before the content gets new anchors and a new pivot, since those change what its anchored
  // position means.
  const float keep = scrollPosition();
  IListDataSource* src = source();
  const int n = src ? std::max(0, src->GetNumberOfCells(*this)) : 0;
  sizes_.assign(static_cast<std::size_t>(n), 0);
  starts_.assign(static_cast<std::size_t>(n), 0);
  float at = paddingStart;
  for (int i = 0; i < n; ++i) {
    const float s = std::max(0.0f, src->GetCellViewSize(*this, i));
    sizes_[static_cast<std::size_t>(i)] = s;
    starts_[static_cast<std::size_t>(i)] = at;
    // Spacing goes between rows only. Rows of 50 and 30 with spacing 10 and padding 5 at both ends
    // start at 5 and 65, and the content is 100 long.
    at += s + (i + 1 < n ? spacing : 0);
  }
  contentSize_ = at + paddingEnd;
  if (RectTransform* c = scroller().content.get()) {
    if (axis() == 1) {
      c->SetAnchors({0, 1}, {1, 1});
      c->SetPivot({0.5f, 1});
      c->SetSizeDelta({0, contentSize_});
    } else {
      c->SetAnchors({0, 0}, {0, 1});
      c->SetPivot({0, 0.5f});
      c->SetSizeDelta({contentSize_, 0});
    }
  }
  // Every cell is pooled, even if its row still exists, because the data behind it may have
  // changed; the refresh below fills them all again.
  for (auto& [i, h] : active_)
    if (CellView* cell = h.get()) Recycle(*cell);
  active_.clear();
  first_ = last_ = -1;
  // A running jump is dropped, as its target was computed from the old rows.
  jumpTime_ = 0;
  SetScrollPosition(std::clamp(keep, 0.0f, scrollSize()));
  RefreshActiveCells();
}

CellView& RecyclingListView::DequeueCell(const std::string& identifier,
                                         const std::function<CellView&(GameObject& content)>& create) {
  for (auto it = recycled_.begin(); it != recycled_.end(); ++it) {
    CellView* c = it->get();
    if (c && c->cellIdentifier == identifier) {
      recycled_.erase(it);
      c->gameObject().SetActive(true);
      return *c;
    }
  }
  // Reached only when no free cell matches; entries whose cell has been destroyed are cleared out
  // here.
  std::erase_if(recycled_, [](const Handle<CellView>& h) { return !h.get(); });
  RectTransform* content = scroller().content.get();
  assert(content && "a recycling list needs the scroll view's content");
  CellView& made = create(content->gameObject());
  made.cellIdentifier = identifier;
  ++created_;
  return made;
}

// Does not touch active_: the caller must remove the cell's entry, or the row would keep pointing
// at a pooled cell.
void RecyclingListView::Recycle(CellView& cell) {
  cell.dataIndex = -1;
  cell.gameObject().SetActive(false);
  recycled_.emplace_back(&cell);
}

void RecyclingListView::Place(CellView& cell, int index) {
  RectTransform& rt = RectOf(cell.gameObject());
  const float start = starts_[static_cast<std::size_t>(index)], size = sizes_[static_cast<std::size_t>(index)];
  if (axis() == 1) {
    rt.SetAnchors({0, 1}, {1, 1});
    rt.SetPivot({0.5f, 1});
    rt.SetSizeDelta({0, size});
    rt.SetAnchoredPosition({0, -start});
  } else {
    rt.SetAnchors({0, 0}, {0, 1});
    rt.SetPivot({0, 0.5f});
    rt.SetSizeDelta({size, 0});
    rt.SetAnchoredPosition({start, 0});
  }
}

int RecyclingListView::RowAt(float units) const {
  // The last row starting at or before `units`.
  auto it = std::upper_bound(starts_.begin(), starts_.end(), units);
  return std::max(0, static_cast<int>(it - starts_.begin()) - 1);
}

void RecyclingListView::RefreshActiveCells() {
  IListDataSource* src = source();
  const int n = numberOfCells();
  if (!src || n == 0) {
    for (auto& [i, h] : active_)
      if (CellView* c = h.get()) Recycle(*c);
    active_.clear();
    first_ = last_ = -1;
    return;
  }
  // Content dragged past either end is treated as resting at that end.
  const float pos = std::clamp(scrollPosition(), 0.0f, scrollSize());
  const int first = RowAt(pos);
  // The small subtraction keeps out a row that starts exactly where the view ends: with rows of 50
  // and a view of 100 at position 0, this finds row 1, not row 2.
  int last = RowAt(pos + std::max(0.0f, viewSize()) - 0.001f);
  last = std::min(n - 1, last + 1);  // one more than the view shows, ready to come in
  if (first == first_ && last == last_ && static_cast<int>(active_.size()) == last - first + 1) return;
  // Cells are released before any are requested, so those leaving at one end can serve the rows
  // entering at the other. Cells still in range are left untouched.
  for (auto it = active_.begin(); it != active_.end();) {
    CellView* c = it->second.get();
    if (!c || it->first < first || it->first > last) {
      if (c) Recycle(*c);
      it = active_.erase(it);
    } else {
      ++it;
    }
  }
  for (int i = first; i <= last; ++i) {
    if (active_.count(i)) continue;
    CellView& cell = src->GetCellView(*this, i, i - first);
    cell.dataIndex = i;
    Place(cell, i);
    active_[i] = &cell;
    // Called last, so the cell already has its row index and place and can be found through
    // GetCellViewAtDataIndex.
    cell.RefreshCellView();
  }
  first_ = first;
  last_ = last;
}

void RecyclingListView::JumpToDataIndex(int index, float scrollerOffset, float cellOffset, float tweenTime) {
  const int n = numberOfCells();
  if (n == 0) return;
  index = std::clamp(index, 0, n - 1);
  // A row of 50 starting at 500, with both offsets 0.5 and a view of 200, gives 500 + 25 - 100 =
  // 425, which centres the row. The clamp below means rows near the ends may not reach the
  // requested place.
  const float target = GetCellStart(index) + cellOffset * sizes_[static_cast<std::size_t>(index)] -
                       scrollerOffset * viewSize();
  const float to = std::clamp(target, 0.0f, scrollSize());
  if (tweenTime <= 0) {
    jumpTime_ = 0;
    SetScrollPosition(to);
    RefreshActiveCells();
    return;
  }
  // Only records the jump; LateUpdate does the moving.
  jumpFrom_ = scrollPosition();
  jumpTo_ = to;
  jumpTime_ = tweenTime;
  jumpElapsed_ = 0;
}

void RecyclingListView::LateUpdate() {
  if (jumpTime_ > 0) {
    const float dt = Engine::Exists() ? Engine::Get().time().unscaledDeltaTime : 0;
    jumpElapsed_ += dt;
    // Capping t makes the last step land on the target even when a frame overshoots the duration.
    const float t = std::min(1.0f, jumpElapsed_ / jumpTime_);
    const float k = t < 0.5f ? 2 * t * t : 1 - (-2 * t + 2) * (-2 * t + 2) / 2;  // ease in-out
    SetScrollPosition(Lerp(jumpFrom_, jumpTo_, k));
    if (t >= 1) jumpTime_ = 0;
  }
  // Runs after the jump step so that the cells match this frame's position.
  RefreshActiveCells();
}

}  // namespace engine::ui
