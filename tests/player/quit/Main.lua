-- Quits from its third update; the run must end there, well before --frames.
Main = {updates = 0}
function Main.Start() Debug.Log("Main: started") end
function Main.Update()
  Main.updates = Main.updates + 1
  if Main.updates == 3 then
    Debug.Log("Main: quitting after " .. Main.updates .. " updates")
    Application.Quit()
  elseif Main.updates > 3 then
    Debug.Log("Main: still running")
  end
end
