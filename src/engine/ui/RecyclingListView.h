// RecyclingListView: a long list in a ScrollRect that only keeps cell objects for the rows in
// view (plus one past the end of the view); a cell leaving the view is deactivated and handed
// out again for the next row that comes in, so a 10,000-row list costs a screenful of cells.
//
// The data source answers how many cells there are, how long each is along the scroll axis
// (canvas units) and fills the cell of a row: inside GetCellView it asks the list for a
// recycled cell of a kind with DequeueCell (which creates one through the given factory
// when none is free), sets its contents and returns it. The list places and sizes the cells.
//
// The ScrollRect on the same object scrolls the content (vertical lists grow downwards from
// the top, horizontal ones rightwards). ReloadData rebuilds the rows and keeps the scroll
// position (clamped to the new length); JumpToDataIndex scrolls so a row sits at a place in
// the view, at once or over tweenTime seconds (ease in-out, unscaled time). Main thread only.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine::ui {

class RecyclingListView;

/// The component on a cell's root object.
class CellView : public Component {
 public:
  /// Which pool the cell returns to.
  std::string cellIdentifier;
  /// The row it shows now (-1 while recycled).
  int dataIndex = -1;
  /// Called after the list gave the cell a (new) row.
  virtual void RefreshCellView() {}
};

struct IListDataSource {
  virtual ~IListDataSource() = default;
  virtual int GetNumberOfCells(RecyclingListView& list) = 0;
  virtual float GetCellViewSize(RecyclingListView& list, int dataIndex) = 0;
  virtual CellView& GetCellView(RecyclingListView& list, int dataIndex, int cellIndex) = 0;
};

class RecyclingListView : public Component {
 public:
  float spacing = 0;
  float paddingStart = 0;
  float paddingEnd = 0;

  /// `source` must implement IListDataSource (a component, so a dead source is noticed).
  void SetDataSource(Component* source);
  ScrollRect& scroller() const;

  /// Rebuilds the rows; the scroll position stays where it was (clamped).
  void ReloadData();
  /// A recycled cell of that kind (active again), or a new one from `create`, which must make
  /// it under `content` (the list's content) and return its CellView.
  CellView& DequeueCell(const std::string& identifier, const std::function<CellView&(GameObject& content)>& create);

  /// Scrolls so row `index` starts at `scrollerOffset` (0..1 of the view) minus `cellOffset`
  /// (0..1 of the row); over `tweenTime` seconds when positive.
  void JumpToDataIndex(int index, float scrollerOffset = 0, float cellOffset = 0, float tweenTime = 0);
  bool jumping() const { return jumpTime_ > 0; }

  /// Units scrolled from the start (0 at the top / left).
  float scrollPosition() const;
  void SetScrollPosition(float units);
  float scrollSize() const;  // how far the list can scroll
  int numberOfCells() const { return static_cast<int>(sizes_.size()); }
  /// The first row in view (-1 with none).
  int StartDataIndex() const { return first_; }
  int EndDataIndex() const { return last_; }
  /// Where row `index` starts (units from the start of the content).
  float GetCellStart(int index) const;

  /// Cells showing rows now / cell objects ever created.
  int activeCellCount() const { return static_cast<int>(active_.size()); }
  int createdCellCount() const { return created_; }
  /// The cell showing row `index`, or null.
  CellView* GetCellViewAtDataIndex(int index) const;

  void LateUpdate() override;
  /// Brings the cells in line with the scroll position (LateUpdate does it every frame).
  void RefreshActiveCells();

 private:
  IListDataSource* source() const;
  int axis() const;
  float viewSize() const;
  void Recycle(CellView& cell);
  void Place(CellView& cell, int index);
  int RowAt(float units) const;

  Handle<Component> source_;
  std::vector<float> sizes_, starts_;
  float contentSize_ = 0;
  std::map<int, Handle<CellView>> active_;
  std::vector<Handle<CellView>> recycled_;
  int first_ = -1, last_ = -1;
  int created_ = 0;
  float jumpFrom_ = 0, jumpTo_ = 0, jumpTime_ = 0, jumpElapsed_ = 0;
};

}  // namespace engine::ui
