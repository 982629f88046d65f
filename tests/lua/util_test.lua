-- Scripts' view of AppConst, the build settings, LuaList and Util.
UtilTest = {}

function UtilTest.check(cond, what)
  if not cond then error("check failed: " .. what, 2) end
end
local check = UtilTest.check

function UtilTest.settings()
  check(AppConst.apk_version == "1.0.1", "apk_version default")
  check(AppConst.AESEncryptBol == 1, "signing on by default")
  check(AppConst.AppName == "DravikGame", "AppName constant")
  for name, value in pairs({AppName = "DravikGame", TempDir = "TempFolder/", AppPrefix = "DravikGame_",
                            FrameworkRoot = AppConst.FrameworkRoot}) do
    local ok, err = pcall(function() AppConst[name] = "changed" end)
    check(not ok and tostring(err):find("read%-only") ~= nil and AppConst[name] == value, name .. " stays constant")
  end
  check(AppConst.DebugMode == nil, "DebugMode is not readable")
  AppConst.SocketPort = 9001
  AppConst.gk = "4000"
  check(AppConst.CheckVersion("9.0.0") == true, "a newer version is required")
  check(AppConst.CheckVersion("0.0.1") == false, "an older version is not")

  local record = DravikGame.ServerSettings.New()
  check(record.GkGameName == "gk0403" and record.GkGameId == 1000403, "record defaults")
  check(record.environmentalType == Ostrel.Game.E_ResModel.persistentpath, "resource mode default")

  local asset = DravikGame.BuildServerSettings.Instance
  check(asset ~= nil, "the asset loads")
  asset.ServerSettings.ConfigUrl = "http://changed.example/"
  check(DravikGame.BuildServerSettings.Instance.ServerSettings.ConfigUrl == "http://changed.example/",
        "a change reaches the shared asset")
  DravikGame.BuildServerSettings.BuildVersion = 77
  check(asset._buildVersion == 77, "BuildVersion writes the asset")
end

function UtilTest.lists()
  local list = Ostrel.Game.LuaList.New()
  check(list.ListString == nil and list.ListInt == nil, "no lists before an append")
  list:AddString("a")
  list:AddInt(4)
  list:AddVector3(1, 2, 3)
  check(list.ListString.Count == 1 and list.ListString[0] == "a", "string list")
  local v = list.ListVector3[0]
  check(v.x == 1 and v.y == 2 and v.z == 3, "vector list")
  list:Dispose()
  list:AddInt(5)
  check(list.ListInt[0] == 5 and list.ListString == nil, "after Dispose")
end

function UtilTest.dictionary(d)
  d:OnInitDictionary()
  d:OnAddDictionary("level", "1")
  d:OnAddDictionary("level", "2")
  d:OnAddDictionary("coins", "30")
  local values = d:OnGetValue()
  local count = 0
  for _ in pairs(values) do count = count + 1 end
  check(count == 2 and values.level == "2" and values.coins == "30", "dictionary values")
  d:OnInitDictionary()
  check(d:OnGetValue().Count == 0, "dictionary emptied")
  d:OnAddDictionary("kept", "yes")
end

function UtilTest.utilities()
  check(Util.Int(2.5) == 2 and Util.Int("42") == 42, "Int")
  check(Util.Float(3.14159) > 3.139 and Util.Float(3.14159) < 3.141, "Float")
  check(Util.Uid("guest_1234") == "1234", "Uid")
  check(Util.ParseThousandFormatToNumber("12,345K", ",") == "12345000", "thousand format")
  check(Util.md5("abc") == "900150983cd24fb0d6963f7d28e17f72", "md5")
  check(Util.md5Data(Util.StringToBytes("abc")) == "900150983cd24fb0d6963f7d28e17f72", "md5Data")
  check(type(Util.GetTime()) == "number" and Util.GetTimeStamp() > 0, "time")
  check(Util.DataPath:sub(-1) == "/", "DataPath ends in a slash")
  local ok, err = pcall(Util.Int, "4.5")
  check(not ok and tostring(err):find("correct format") ~= nil, "Int of a decimal text is an error")
  ok, err = pcall(Util.md5file, "/no/such/file")
  check(not ok and tostring(err):find("md5file() fail, error:", 1, true) ~= nil, "md5file error text")
end

-- Functions native code calls by name.
GlobalListener = {pauses = {}}
function GlobalListener.OnApplicationPause(p) GlobalListener.pauses[#GlobalListener.pauses + 1] = p end
function GlobalListener.OnApplicationFocus(ms) GlobalListener.focusMs = ms end

Greeter = {}
function Greeter.Hello(name, n) return "hello " .. name, n + 1 end
function Greeter.Fail() error("greeter broke") end

function UtilTest.vectors()
  local list = Ostrel.Game.LuaList.New()
  list:AddVector2(Vector2.New(1, 2))
  list:AddVector2(3, 4)
  list:AddVector3(Vector2.New(5, 6))
  list:AddVector3(7, 8, 9)
  check(#list.ListVector2 == 2 and list.ListVector2[1] == Vector2.New(3, 4), "vector2 list")
  check(list.ListVector3[0] == Vector3.New(5, 6, 0), "a Vector2 joins the Vector3 list with z 0")
  check(list.ListVector3[1].z == 9, "vector3 list")
end

function UtilTest.scene(shotPath)
  local root = GameObject.New("util_root")
  local a = GameObject.New("a")
  local b = GameObject.New("b")
  a.transform:SetParent(root.transform)
  b.transform:SetParent(a.transform)
  check(Util.Child(root, "a/b") == b, "Child below a game object")
  check(Util.Child(root.transform, "a") == a, "Child below a transform")
  check(Util.Child(root, "nope") == nil, "missing child")
  check(Util.Peer(b, "b") == b, "Peer looks below the parent")
  check(Util.CheckObjectNull(a) == true, "a live object")
  check(Util.CheckObjectNull(nil) == false, "nil")
  UtilTest.cleared = root
  Util.ClearChild(root.transform)

  local camObject = GameObject.New("cam")
  local camera = camObject:AddComponent("Camera")
  local tex = Util.CaptureCamera(camera, Rect.New(0, 0, 8, 4), shotPath)
  check(tex.width == 8 and tex.height == 4, "captured texture size")

  local ok, err = pcall(Util.GetClickPos, b.transform, Vector3.New(1, 1, 0), nil)
  check(not ok and tostring(err):find("UI rectangle") ~= nil, "a missing UI rectangle is a script error")
  check(CanvasScaler.ScreenMatchMode.Expand == 1, "match modes")
  UtilTest.destroyedChild = a
end

function UtilTest.afterFrame()
  check(UtilTest.cleared.transform.childCount == 0, "children cleared at the end of the frame")
  check(Util.CheckObjectNull(UtilTest.destroyedChild) == false, "a destroyed object")
end

function UtilTest.loaders(dir)
  UtilTest.loaded = {}
  Util.loadAssetAsync(dir .. "/in.txt", function(bytes) UtilTest.loaded.asset = bytes end)
  Util.loadFileAsync(dir .. "/in.txt", 0, nil, function(timedOut, handler)
    UtilTest.loaded.file = handler.text
    UtilTest.loaded.timedOut = timedOut
  end)
  Util.saveFileAsync(dir .. "/sub/out.txt", "saved bytes", function() UtilTest.loaded.saved = true end)
end

function UtilTest.loadersDone()
  local l = UtilTest.loaded
  return l.asset ~= nil and l.file ~= nil and l.saved == true
end

function UtilTest.fields()
  check(#Util.ImageExtensions == 3 and Util.ImageExtensions[2] == ".png", "image endings")
  Util.uuid = "from-lua"
  check(Util.UUID == "from-lua", "uuid field and UUID property agree")
end

function UtilTest.holdProgress(p) UtilTest.progress = p; return p end
