#pragma once

// Finds a way to solve a graph board from its tables alone, as a player would play it: which
// token to press (or click) next, and, on the swap board's crossing node, which highlighted node
// or token to press after it. Tokens with equal answers are interchangeable, so the search runs
// over what each node holds (the answer and the value of the token on it), not over which token
// it is, and the moves it returns name nodes.

#include <algorithm>
#include <cstdint>
#include <deque>
#include <queue>
#include <string>
#include <unordered_map>
#include <vector>

namespace dunwhistle::test {

struct GraphBoard {
  std::vector<std::vector<int>> adjacency;  // 1-based neighbours of every node
  std::vector<int> nodeValue;               // 1-based; -1: the node has no value
  std::vector<int> startValue;              // 1-based, per token
  std::vector<int> answer;                  // 1-based, per token
  int emptyNode = 0;                        // the node that starts empty (token k starts on k)
  int crossing = 0;                         // the swap board's crossing node; 0 for a slide board
};

struct GraphMove {
  int node = 0;    // press (or click) the token standing on this node
  int second = 0;  // then, for a token on the crossing node: press this node, or its token
};

namespace detail {
constexpr int kNoValue = 7;
// A node's contents: 0 empty, else 1 + answer * 8 + value (value kNoValue: none).
inline char cell(int answer, int value) {
  return char(1 + answer * 8 + (value < 0 ? kNoValue : value));
}
inline int answerOf(char c) {
  return (c - 1) / 8;
}
inline int valueOf(char c) {
  return (c - 1) % 8;
}
inline bool satisfied(char c) {
  return c == 0 || valueOf(c) == answerOf(c);
}
}  // namespace detail

// Weighted A* over node contents; the heuristic counts, for every token that does not yet carry
// its answer, the steps to the nearest node whose value is that answer (at least one).
inline std::vector<GraphMove> solveGraph(const GraphBoard& b, double weight = 2.0) {
  using namespace detail;
  const int N = int(b.adjacency.size()) - 1;
  std::vector<std::vector<int>> dist(16, std::vector<int>(N + 1, 1 << 20));
  for (int a = 0; a < 16; ++a) {
    std::deque<int> q;
    for (int n = 1; n <= N; ++n)
      if (b.nodeValue[n] == a) dist[a][n] = 0, q.push_back(n);
    while (!q.empty()) {
      int x = q.front();
      q.pop_front();
      for (int y : b.adjacency[x])
        if (dist[a][y] > dist[a][x] + 1) dist[a][y] = dist[a][x] + 1, q.push_back(y);
    }
  }
  auto h = [&](const std::string& s) {
    int t = 0;
    for (int n = 1; n <= N; ++n)
      if (!satisfied(s[n])) t += std::max(1, dist[answerOf(s[n])][n]);
    return t;
  };
  std::string start(N + 1, char(0));
  for (int k = 1; k < int(b.answer.size()); ++k) start[k] = cell(b.answer[k], b.startValue[k]);
  start[b.emptyNode] = 0;

  struct Seen {
    int g;
    std::string prev;
    GraphMove move;
  };
  std::unordered_map<std::string, Seen> seen;
  using Entry = std::pair<double, std::pair<std::uint64_t, std::string>>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  std::uint64_t order = 0;
  seen[start] = {0, {}, {}};
  open.push({weight * h(start), {order++, start}});
  auto entered = [&](int node) { return b.nodeValue[node]; };
  while (!open.empty()) {
    std::string s = open.top().second.second;
    open.pop();
    int g = seen[s].g;
    bool goal = true;
    for (int n = 1; n <= N && goal; ++n) goal = satisfied(s[n]);
    if (goal) {
      std::vector<GraphMove> path;
      for (std::string at = s; at != start; at = seen[at].prev) path.push_back(seen[at].move);
      std::reverse(path.begin(), path.end());
      return path;
    }
    auto visit = [&](std::string t, GraphMove m) {
      auto it = seen.find(t);
      if (it != seen.end() && it->second.g <= g + 1) return;
      seen[t] = {g + 1, s, m};
      double f = g + 1 + weight * h(t);
      open.push({f, {order++, std::move(t)}});
    };
    int empty = int(s.find(char(0), 1));
    for (int n = 1; n <= N; ++n) {
      if (s[n] == 0) continue;
      if (n != b.crossing) {
        // A pressed token steps into its empty neighbour, if it has one.
        const auto& adj = b.adjacency[n];
        if (std::find(adj.begin(), adj.end(), empty) == adj.end()) continue;
        std::string t = s;
        t[empty] = cell(answerOf(s[n]), entered(empty));
        t[n] = 0;
        visit(std::move(t), {n, 0});
        continue;
      }
      for (int m : b.adjacency[n]) {
        std::string t = s;
        if (s[m] == 0) {
          t[m] = cell(answerOf(s[n]), entered(m));
          t[n] = 0;
        } else {
          // A swap: each token takes the value the other one carried.
          t[m] = cell(answerOf(s[n]), valueOf(s[m]) == kNoValue ? -1 : valueOf(s[m]));
          t[n] = cell(answerOf(s[m]), valueOf(s[n]) == kNoValue ? -1 : valueOf(s[n]));
        }
        visit(std::move(t), {n, m});
      }
    }
  }
  return {};
}

}  // namespace dunwhistle::test
