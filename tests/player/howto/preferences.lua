-- Preferences: small values kept across runs, saved atomically.
local Preferences = {}

function Preferences.Run(done)
  PlayerPrefs.SetInt("howto.level", 7)
  PlayerPrefs.SetString("howto.name", "Ada")
  PlayerPrefs.SetFloat("howto.volume", 0.5)
  PlayerPrefs.Save()  -- also saved when the app pauses or quits
  local level = PlayerPrefs.GetInt("howto.level", 1)
  local missing = PlayerPrefs.GetString("howto.nothing", "default")
  Debug.Log("howto preferences: level " .. level .. ", name " .. PlayerPrefs.GetString("howto.name") ..
            ", missing " .. missing .. ", has " .. tostring(PlayerPrefs.HasKey("howto.volume")))
  PlayerPrefs.DeleteKey("howto.volume")
  done()
end

return Preferences
