// Reading "challenges.json": the nodes with their goals, and the road map from `start`. The
// map must be a tree (each node is built under its one parent): a link that closes a cycle or
// gives a node a second parent is reported and dropped, as is a link to no node.
#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "progression/content/ContentReaders.h"

namespace game::content {

namespace {

using nlohmann::json;

const EnumNames<ChallengeKind> kNodeKinds = {{"GeneralChallenge", ChallengeKind::GeneralChallenge},
                                             {"EmptyChallenge", ChallengeKind::EmptyChallenge}};

// `goalIds` is shared by all calls for one file, which is what makes goal ids unique across nodes
// and not just inside one.
std::optional<ChallengeNode> ReadNode(const json& node, const std::string& file, const std::string& path,
                                      ReadContext& ctx, std::set<std::string, std::less<>>& goalIds) {
  ItemReader r(node, file, path, ctx.problems);
  if (!r.ok()) return std::nullopt;
  ChallengeNode n;
  r.Enum("type", n.type, kNodeKinds, true);
  r.String("id", n.id, true);
  if (r.ok() && n.id.empty()) r.Fail("id", "is empty");
  r.Strings("nextChallenges", n.nextChallenges, false);
  const json* goals = r.Array("challengeAchievements", false);
  // Leaves before the goals are read, so a node with broken fields of its own claims no goal ids.
  if (!r.ok()) return std::nullopt;
  if (goals) {
    for (std::size_t i = 0; i < goals->size(); ++i) {
      const std::string goalPath = IndexPath(r.PathOf("challengeAchievements"), i);
      const std::size_t since = ctx.problems.size();
      auto goal = ReadAchievement((*goals)[i], file, goalPath, ctx, true);
      // A bad goal costs only itself; the node stays with the others. If none is left, a
      // GeneralChallenge gets the warning below, while an EmptyChallenge may have none.
      if (!goal) {
        ctx.problems.NoteDropped(since, "goal");
        continue;
      }
      if (!goalIds.insert(goal->id).second) {
        ctx.problems.Error(file, goalPath, "a second goal '" + goal->id + "' (goal ids are unique over all nodes); this one dropped");
        continue;
      }
      n.challengeAchievements.push_back(std::move(*goal));
    }
  }
  if (n.type == ChallengeKind::GeneralChallenge && n.challengeAchievements.empty())
    r.Warn("challengeAchievements", "has no goal: the node can never be got over");
  r.WarnUnknownKeys();
  return n;
}

/// Drops links that do not keep the map a tree, walking from `root` in file order.
void CheckTree(std::vector<ChallengeNode>& nodes, const std::string& start, const std::string& file,
               ProblemList& problems) {
  std::map<std::string, std::size_t, std::less<>> index;
  // Positions stay valid throughout, because this function erases links and never nodes.
  for (std::size_t i = 0; i < nodes.size(); ++i) index[nodes[i].id] = i;
  const auto where = [&](std::size_t i) { return IndexPath("nodes", i) + ".nextChallenges"; };
  // Dangling links first.
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    // Once this pass is done every link has an entry in `index`, which the walk below relies on
    // when it looks up index[child].
    auto& next = nodes[i].nextChallenges;
    for (auto it = next.begin(); it != next.end();) {
      if (!index.count(*it)) {
        problems.Error(file, where(i), "no node '" + *it + "'; link dropped");
        it = next.erase(it);
      } else if (it->empty()) {
        it = next.erase(it);
      } else {
        ++it;
      }
    }
  }
  std::map<std::string, std::string, std::less<>> parent;  // child -> parent ("" for a root)
  std::vector<std::string> stack;
  // Visits depth first, with `stack` holding the path from the root to the current node. The
  // recursion cannot disturb `next` or `it`: a child on the stack is refused, so a deeper call
  // edits only the lists of other nodes.
  std::function<void(std::size_t)> visit = [&](std::size_t i) {
    stack.push_back(nodes[i].id);
    auto& next = nodes[i].nextChallenges;
    for (auto it = next.begin(); it != next.end();) {
      const std::string child = *it;
      auto onStack = std::find(stack.begin(), stack.end(), child);
      // Tested before the parent rule, because a node on the stack has a parent entry too and
      // would get the wrong message. With A to B, B to C and C to A, the stack is A, B, C when A
      // turns up again: the cycle reads "A, B, C" and only C's link goes.
      if (onStack != stack.end()) {
        std::string cycle;
        for (auto c = onStack; c != stack.end(); ++c) cycle += (cycle.empty() ? "" : ", ") + *c;
        problems.Error(file, where(i), "the link to '" + child + "' closes a cycle (" + cycle + "); link dropped");
        it = next.erase(it);
      } else if (auto p = parent.find(child); p != parent.end()) {
        problems.Error(file, where(i),
                       "node '" + child + "' already follows " +
                           (p->second.empty() ? std::string("nothing (it starts a map)") : "'" + p->second + "'") +
                           "; a node has one parent; link dropped");
        it = next.erase(it);
      } else {
        // Recorded before the descent, so a second link to the child is refused wherever it turns
        // up. With A to B and C, and both of those to D, D stays under B and C loses its link.
        parent[child] = nodes[i].id;
        visit(index[child]);
        ++it;
      }
    }
    stack.pop_back();
  };
  if (auto s = index.find(start); s != index.end()) {
    parent[start] = "";
    visit(s->second);
  }
  // Nodes the first walk missed become roots in file order, so their links are checked too. If
  // unreached B stands before unreached C and C links to B, B is already a root and C's link is
  // dropped.
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (parent.count(nodes[i].id)) continue;
    problems.Warn(file, IndexPath("nodes", i), "node '" + nodes[i].id + "' cannot be reached from the start");
    parent[nodes[i].id] = "";
    visit(i);
  }
}

}  // namespace

void ReadChallenges(const json& root, ReadContext& ctx, std::vector<ChallengeNode>& nodes, ChallengeRoadMap& roadMap) {
  const std::string file(ProgressionContent::kChallengesFile);
  const json* list = TopList(root, file, "nodes", ctx.problems);
  if (!list) return;
  std::set<std::string, std::less<>> ids, goalIds;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const std::string path = IndexPath("nodes", i);
    const std::size_t since = ctx.problems.size();
    auto n = ReadNode((*list)[i], file, path, ctx, goalIds);
    if (!n) {
      ctx.problems.NoteDropped(since, "node");
      continue;
    }
    // Reached only by nodes that were read whole, so a broken node does not reserve its id.
    if (!ids.insert(n->id).second) {
      ctx.problems.Error(file, path, "a second node '" + n->id + "'; this one dropped");
      continue;
    }
    nodes.push_back(std::move(*n));
  }
  ItemReader top(root, file, "", ctx.problems);
  // TopList read this key outside the reader, so it is marked here before the unknown keys are
  // reported.
  top.Known("nodes");
  std::string start;
  if (top.String("start", start, true) && !ids.count(start)) {
    top.Fail("start", "no node '" + start + "'; the road map is empty");
    // Node ids are never empty, so a cleared start matches no node and CheckTree takes all of them
    // through its second walk.
    start.clear();
  }
  top.WarnUnknownKeys();
  roadMap.start = start;
  // Runs last because a link may name a later node, and links to dropped nodes can be told only
  // when the list is final.
  CheckTree(nodes, start, file, ctx.problems);
}

}  // namespace game::content
