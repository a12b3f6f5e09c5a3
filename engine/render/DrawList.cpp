/*
 * Collects triangles as items, orders the items by key and joins neighbours with equal texture and
 * blend mode into batches. A pass runs Begin, then BeginItem, the geometry calls and EndItem for
 * each item, then End; batches and sorted indices are ready only after End. Vertices stay in
 * submission order: sorting moves just the item records, and End copies their index runs into
 * sorted_ in the new order. BatchIndices then extracts one batch, counting its indices from the
 * batch's lowest vertex.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace engine {

// Both parts are clamped, so a layer below 0 sorts as layer 0. Adding 32768 makes the order
// unsigned while keeping negative orders first: layer 1, order -1 gives 65536 + 32767 = 98303,
// just below order 0 at 98304.
std::uint32_t DrawList::SortKey(int sortingLayer, int orderInLayer) {
  const auto layer = static_cast<std::uint32_t>(std::clamp(sortingLayer, 0, 255));
  const auto order = static_cast<std::uint32_t>(std::clamp(orderInLayer, -32768, 32767) + 32768);
  return (layer << 16) | order;
}

void DrawList::Begin() {
  vertices_.clear();
  indices_.clear();
  sorted_.clear();
  items_.clear();
  batches_.clear();
  open_ = false;
}

void DrawList::BeginItem(TextureId texture, BlendMode blend, int sortingLayer, int orderInLayer, const void* tag) {
  if (open_) EndItem();
  items_.push_back({SortKey(sortingLayer, orderInLayer), texture, blend, static_cast<std::uint32_t>(indices_.size()), 0, tag,
                    static_cast<std::uint32_t>(vertices_.size()), 0});
  open_ = true;
}

void DrawList::EndItem() {
  if (!open_) return;
  DrawItem& it = items_.back();
  it.indexCount = static_cast<std::uint32_t>(indices_.size()) - it.firstIndex;
  it.vertexCount = static_cast<std::uint32_t>(vertices_.size()) - it.firstVertex;
  // An item without indices leaves no record, so it cannot split a batch; vertices it added stay
  // in vertices_.
  if (it.indexCount == 0) items_.pop_back();
  open_ = false;
}

void DrawList::AddQuad(const Vector2 (&q)[4], float u0, float v0, float u1, float v1, VertexColor c) {
  const auto base = static_cast<int>(vertices_.size());
  vertices_.push_back({q[0].x, q[0].y, c.r, c.g, c.b, c.a, u0, v0});
  vertices_.push_back({q[1].x, q[1].y, c.r, c.g, c.b, c.a, u1, v0});
  vertices_.push_back({q[2].x, q[2].y, c.r, c.g, c.b, c.a, u1, v1});
  vertices_.push_back({q[3].x, q[3].y, c.r, c.g, c.b, c.a, u0, v1});
  const int quad[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
  indices_.insert(indices_.end(), quad, quad + 6);
}

void DrawList::SortItems() {
  // Stable LSD radix sort on the 24-bit key, one byte per pass; a pass whose
  // byte is the same for every item is skipped (the usual case for the layer).
  const std::size_t n = items_.size();
  scratch_.resize(n);
  for (unsigned shift = 0; shift < 24; shift += 8) {
    std::array<std::uint32_t, 256> count{};
    for (const DrawItem& it : items_) ++count[(it.key >> shift) & 0xFFu];
    if (std::find(count.begin(), count.end(), n) != count.end()) continue;
    std::uint32_t sum = 0;
    // Turns counts into start slots: counts 2, 0, 3 become 0, 2, 2. The forward walk below then
    // keeps items with equal bytes in order, which the later passes rely on.
    for (auto& c : count) {
      const std::uint32_t k = c;
      c = sum;
      sum += k;
    }
    for (const DrawItem& it : items_) scratch_[count[(it.key >> shift) & 0xFFu]++] = it;
    items_.swap(scratch_);
  }
}

void DrawList::End() {
  EndItem();
  if (items_.size() > 1) SortItems();
  sorted_.resize(indices_.size());
  std::uint32_t out = 0;
  for (std::uint32_t i = 0; i < items_.size(); ++i) {
    const DrawItem& it = items_[i];
    // Only adjacent items merge; joining across a different one would change the draw order.
    if (batches_.empty() || batches_.back().texture != it.texture || batches_.back().blend != it.blend)
      batches_.push_back({it.texture, it.blend, out, 0, i, 0});
    std::copy_n(indices_.begin() + it.firstIndex, it.indexCount, sorted_.begin() + out);
    out += it.indexCount;
    batches_.back().indexCount += it.indexCount;
    ++batches_.back().itemCount;
  }
}

bool DrawList::BatchIndices(const DrawBatch& batch, std::uint32_t& firstVertex, std::uint32_t& vertexCount,
                            std::vector<int>& indices) const {
  indices.clear();
  const std::uint32_t end = std::min<std::uint32_t>(batch.firstItem + batch.itemCount, static_cast<std::uint32_t>(items_.size()));
  std::uint32_t lo = UINT32_MAX, hi = 0;
  for (std::uint32_t i = batch.firstItem; i < end; ++i) {
    lo = std::min(lo, items_[i].firstVertex);
    hi = std::max(hi, items_[i].firstVertex + items_[i].vertexCount);
  }
  if (lo >= hi) return false;
  std::uint32_t at = batch.firstIndex;
  for (std::uint32_t i = batch.firstItem; i < end; ++i) {
    const DrawItem& it = items_[i];
    const int first = static_cast<int>(it.firstVertex), count = static_cast<int>(it.vertexCount);
    // Rebases from the whole list to the batch's range: with lo 8 and an item starting at vertex
    // 20, base is 12, so index 21 becomes 1 within the item and 13 in the output.
    const int base = first - static_cast<int>(lo);
    for (std::uint32_t k = 0; k + 3 <= it.indexCount; k += 3) {
      const int a = sorted_[at + k] - first, b = sorted_[at + k + 1] - first, c = sorted_[at + k + 2] - first;
      if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
      indices.push_back(base + a);
      indices.push_back(base + b);
      indices.push_back(base + c);
    }
    // Steps over the full run, dropped triangles included, or the next item would read the wrong
    // indices.
    at += it.indexCount;
  }
  firstVertex = lo;
  vertexCount = hi - lo;
  return !indices.empty();
}

}  // namespace engine
