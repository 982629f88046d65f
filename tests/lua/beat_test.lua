-- The beat component and engine objects as scripts see them.
BeatTest = {log = {}}
local log = BeatTest.log

function BeatTest.listen()
  UpdateBeat:Add(function(dt, unscaled)
    log[#log + 1] = string.format("update %.2f %.2f %.2f", dt, unscaled, Time.deltaTime)
  end)
  LateUpdateBeat:Add(function() log[#log + 1] = "late" end)
  FixedUpdateBeat:Add(function(step) log[#log + 1] = string.format("fixed %.2f", step) end)
end

function BeatTest.failOnce()
  local failed = false
  UpdateBeat:Add(function()
    if not failed then
      failed = true
      error("tick failed")
    end
    log[#log + 1] = "recovered"
  end)
end

function BeatTest.take()
  local out = {}
  for i = 1, #log do out[i] = log[i]; log[i] = nil end
  return table.concat(out, "|")
end

function BeatTest.scene()
  local go = GameObject.New("hero")
  assert(go.name == "hero" and go.activeSelf)
  local t = go.transform
  assert(rawequal(t, go.transform) and t.gameObject == go)
  t.localPosition = Vector3.New(1, 2, 3)
  assert(t.localPosition == Vector3.New(1, 2, 3))
  local child = GameObject.New("child")
  child.transform:SetParent(t, false)
  assert(t.childCount == 1 and t:GetChild(0) == child.transform and child.transform.parent == t)
  assert(t:Find("child") == child.transform)
  assert(GameObject.Find("hero") == go)
  go:SetActive(false)
  assert(not go.activeSelf and not child.activeInHierarchy)
  assert(go:ToString() == "hero (GameObject)")
  BeatTest.hero = go
  return go
end

function BeatTest.useHero()
  return BeatTest.hero.name
end

function BeatTest.platform()
  assert(Application.platform == RuntimePlatform.Android)
  assert(type(Application.version) == "string")
  PlayerPrefs.SetInt("brevin.test", 7)
  assert(PlayerPrefs.GetInt("brevin.test") == 7 and PlayerPrefs.HasKey("brevin.test"))
  assert(PlayerPrefs.GetString("brevin.none", "dflt") == "dflt")
  PlayerPrefs.DeleteKey("brevin.test")
  assert(not PlayerPrefs.HasKey("brevin.test"))
  Debug.Log("hello", 1, true, nil)
  Debug.LogWarning("careful")
  Debug.LogError("broken")
end

function BeatTest.escapeDown()
  return Input.GetKeyDown(KeyCode.Escape), Input.GetKey(KeyCode.Home)
end
