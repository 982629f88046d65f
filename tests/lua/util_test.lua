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
  check(#list.ListString == 1 and list.ListString[1] == "a", "string list")
  list:Dispose()
  list:AddInt(5)
  check(list.ListInt[1] == 5 and list.ListString == nil, "after Dispose")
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
