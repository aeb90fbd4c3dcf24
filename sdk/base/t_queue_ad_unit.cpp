/*
 * Turns parsed JSON into records, nested from queue to rules to blocks, each level calling the
 * Read of the one below. The same letter changes meaning between levels: "S" is a picture path in
 * a block but the show time in a rule.
 */
#include "sdk/base/t_queue_ad_unit.h"

#include "engine/net/json_fields.h"

namespace Vemu {

TBlock TBlock::Read(const engine::JsonFields& _fields) {
  TBlock b;
  _fields.Read("Y", b.Y);
  _fields.Read("C", b.C);
  _fields.Read("S", b.S);
  _fields.Read("I", b.I);
  _fields.Read("V", b.V);
  _fields.Read("T", b.T);
  _fields.Read("D", b.D);
  return b;
}

TRules TRules::Read(const engine::JsonFields& _fields) {
  TRules r;
  _fields.Read("U", r.U);
  _fields.Read("A", r.A);
  _fields.Read("L", r.L);
  _fields.Read("V", r.V);
  _fields.Read("S", r.S);
  _fields.Read("P", r.P);
  for (const engine::JsonFields& block : _fields.Objects("B")) r.B.push_back(TBlock::Read(block));
  _fields.Read("T", r.T);
  _fields.Read("D", r.D);
  _fields.Read("I", r.I);
  _fields.Read("C", r.C);
  _fields.Read("Y", r.Y);
  _fields.Read("iP", r.iP);
  _fields.Read("iB", r.iB);
  _fields.Read("R", r.R);
  return r;
}

TQueueAdUnit TQueueAdUnit::Read(const engine::JsonFields& _fields) {
  TQueueAdUnit q;
  _fields.Read("A", q.A);
  // Without this test an answer with no "R" array would give an empty vector, and the caller could
  // not tell it from an array with no rules.
  if (_fields.HasArray("R")) {
    std::vector<TRules> rules;
    for (const engine::JsonFields& rule : _fields.Objects("R")) rules.push_back(TRules::Read(rule));
    q.R = std::move(rules);
  }
  return q;
}

}  // namespace Vemu
