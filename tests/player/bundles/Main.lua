-- The script mode over built content: a template and an atlas sprite come out of the bundles of
-- the packaged folder, with no server.
Main = {}

function Main.Start()
  local res = LuaHelper.GetResManager()
  res:LoadPrefab("panels/vekmenu", {"vekmenuPanel"}, function(objects)
    local panel = objects[1]
    Debug.Log("bundles: loaded " .. (panel and panel.name or "nothing"))
    Application.Quit()
  end)
end

return Main
