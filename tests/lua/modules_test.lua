-- Native modules as scripts use them. Each function raises on a failure.
ModulesTest = {}

function ModulesTest.cjson()
  local cjson = require("cjson")
  local safe = require("cjson.safe")
  local t = cjson.decode('{"a":[1,2,3],"b":"x"}')
  assert(#t.a == 3 and t.b == "x")
  assert(cjson.decode(cjson.encode({n = 5})).n == 5)
  -- The safe variant returns nil and a message instead of raising.
  local v, err = safe.decode("{broken")
  assert(v == nil and type(err) == "string")
  assert(not pcall(cjson.decode, "{broken"))
end

function ModulesTest.lpeg()
  local lpeg = require("lpeg")
  local digits = lpeg.C(lpeg.R("09") ^ 1)
  assert(digits:match("123abc") == "123")
  assert(lpeg.match(lpeg.P("x"), "y") == nil)
end

function ModulesTest.bit()
  local bit = require("bit")
  assert(bit.band(0xF0, 0x3C) == 0x30)
  assert(bit.lshift(1, 10) == 1024)
  assert(bit.bxor(5, 3) == 6)
end

function ModulesTest.socket()
  local core = require("socket.core")
  assert(type(core.tcp) == "function")
  assert(type(core.gettime()) == "number")
end

function ModulesTest.paths()
  assert(package.path == "" and package.cpath == "")
end

function ModulesTest.pbRoundTrip(descriptor)
  local pb = require("pb")
  assert(pb.load(descriptor))
  local hand = {
    player = "ana", chips = 1234567890123, big = "18446744073709551615", ratio = 0.25,
    dealer = true, token = "\0\1\2\255",
    cards = {{suit = "HEARTS", rank = 12}, {suit = 2, rank = 1}},
    scores = {3, -4, 5}, best = {suit = "SPADES", rank = 13}, bets = {ana = 10, bo = 20},
  }
  local bytes = pb.encode("dravik.test.Hand", hand)
  assert(type(bytes) == "string" and #bytes > 0)
  local back = pb.decode("dravik.test.Hand", bytes)
  assert(back.player == "ana")
  assert(back.chips == 1234567890123)
  assert(back.big == "18446744073709551615")
  assert(back.ratio == 0.25 and back.dealer == true)
  assert(back.token == "\0\1\2\255")
  assert(#back.cards == 2 and back.cards[1].suit == "HEARTS" and back.cards[2].suit == "SPADES")
  assert(back.cards[1].rank == 12 and back.cards[2].rank == 1)
  assert(#back.scores == 3 and back.scores[2] == -4)
  assert(back.best.rank == 13)
  assert(back.bets.ana == 10 and back.bets.bo == 20)
  assert(back.seat == nil)
  -- Fields left out decode to their defaults; an empty message is empty bytes.
  local empty = pb.decode("dravik.test.Hand", pb.encode("dravik.test.Hand", {}))
  assert(empty.player == "" and empty.chips == 0 and #empty.cards == 0 and empty.best == nil)
  assert(pb.decode("dravik.test.Hand", pb.encode("dravik.test.Hand", {seat = 0})).seat == 0)
end

-- Each case must fail with a message containing the text.
function ModulesTest.pbErrors(descriptor)
  local pb = require("pb")
  assert(pb.load(descriptor))
  local loop = {name = "a"}
  loop.child = loop
  local cases = {
    {function() return pb.encode("dravik.test.Nope", {}) end, "unknown message type"},
    {function() return pb.decode("dravik.test.Nope", "") end, "unknown message type"},
    {function() return pb.decode("dravik.test.Hand", "\255\255\255\255") end, "bad bytes"},
    {function() return pb.encode("dravik.test.Hand", {chips = "abc"}) end, "bad integer text"},
    {function() return pb.encode("dravik.test.Hand", {scores = {1.5}}) end, "integer expected"},
    {function() return pb.encode("dravik.test.Hand", {best = {suit = "CLUBS"}}) end, "unknown value 'CLUBS'"},
    {function() return pb.encode("dravik.test.Hand", {cards = 5}) end, "table expected"},
    {function() return pb.encode("dravik.test.Node", loop) end, "too deep"},
    {function() return pb.encode("dravik.test.Hand", {scores = {4294967296}}) end, "out of range"},
    -- 2^63 is one past the largest int64 (a double cannot hold 2^63 - 1)
    {function() return pb.encode("dravik.test.Hand", {chips = 2 ^ 63}) end, "out of range"},
    {function() return pb.encode("dravik.test.Hand", {big = 2 ^ 64}) end, "out of range"},
  }
  for i, c in ipairs(cases) do
    local ok, err = pcall(c[1])
    assert(not ok, "case " .. i .. " did not fail")
    assert(string.find(err, c[2], 1, true), "case " .. i .. ": " .. tostring(err))
  end
  local ok, err = pb.load("not a descriptor set")
  assert(ok == false and type(err) == "string")
  pb.clear()
  assert(not pcall(pb.encode, "dravik.test.Hand", {}))
end

-- 64-bit values decode to numbers only while exact; number keys of text maps encode as text.
function ModulesTest.pbIntegersAndKeys(descriptor)
  local pb = require("pb")
  assert(pb.load(descriptor))
  local cases = {
    {"9007199254740992", 9007199254740992}, {"9007199254740993", "9007199254740993"},
    {"-9007199254740992", -9007199254740992}, {"-9007199254740993", "-9007199254740993"},
    {"-9223372036854775808", "-9223372036854775808"}, {-2 ^ 63, "-9223372036854775808"},
  }
  for i, c in ipairs(cases) do
    local back = pb.decode("dravik.test.Hand", pb.encode("dravik.test.Hand", {chips = c[1]}))
    assert(back.chips == c[2], "case " .. i .. ": " .. tostring(back.chips))
  end
  local big = pb.decode("dravik.test.Hand", pb.encode("dravik.test.Hand", {big = "9007199254740993"}))
  assert(big.big == "9007199254740993", tostring(big.big))
  local bets = pb.decode("dravik.test.Hand", pb.encode("dravik.test.Hand", {bets = {[1] = 2, [25] = 3, x = 4}})).bets
  assert(bets["1"] == 2 and bets["25"] == 3 and bets.x == 4)
end
